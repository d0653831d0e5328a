/*
 * Whole scripts are played through the fixture and judged by three results: the exit code, the
 * error text and the states that the script's "state" lines report, in order. Timing is tested by
 * taking one state just before a change is due and one just after. The later tests cover calls
 * into components, refused lines and start scenes, and the demo script that ships with the data.
 */
#include "ScenarioFixture.h"

#include <fstream>
#include <iterator>

#include "content/city/DataFiles.h"

using nlohmann::json;

namespace {

using ScenarioTest = ScenarioFixture;

// Counts the requests made to show an interstitial, not the ads that appeared.
long interstitials(const json& state) {
  const auto& calls = state["adCalls"];
  return std::count(calls.begin(), calls.end(), json("ShowInterstitialAd"));
}

// The states fall at about 2.9 and 3.4 seconds, on either side of the three-second change. Exactly
// two are required before either is indexed.
TEST_F(ScenarioTest, OfflineSplashReachesTheMenuAfterThreeSeconds) {
  app::Options o;
  o.offline = true;
  auto r = run("wait 2.9\nstate\nwait 0.5\nstate\n", o);
  ASSERT_EQ(r.code, 0) << r.errors;
  ASSERT_EQ(r.states.size(), 2u);
  EXPECT_EQ(r.states[0]["scene"]["index"], 0);
  EXPECT_EQ(r.states[0]["scene"]["name"], "splash");
  EXPECT_EQ(r.states[1]["scene"]["index"], 1);
  EXPECT_EQ(interstitials(r.states[1]), 0);
}

TEST_F(ScenarioTest, OnlineFirstRunShowsTheBannerOnTheSplashAndReachesTheMenuAtTenSeconds) {
  auto r = run("wait 9.9\nstate\nwait 0.5\nstate\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  EXPECT_EQ(r.states[0]["scene"]["index"], 0);
  EXPECT_EQ(r.states[0]["ads"]["onScreen"], json::array({"banner patrol-city/banner-main"}));
  EXPECT_EQ(r.states[1]["scene"]["index"], 1);
  // The splash's own request at 25 s never comes: the ads manager moved on first.
  EXPECT_EQ(interstitials(r.states[1]), 0);
}

TEST_F(ScenarioTest, StateReportsTypedSettings) {
  auto r = run("wait 0.1\nstate\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  const json& s = r.states[0];
  // A number stored or reported as text would read the same to a person but fail here.
  EXPECT_TRUE(s["settings"]["BackToMain"].is_number_integer());
  for (const char* field : {"frame", "time", "unscaledTime", "timeScale", "visible", "logEvents", "analyticsEvents",
                            "adCalls", "car"})
    EXPECT_TRUE(s.contains(field)) << field;
  EXPECT_TRUE(s["timeScale"].is_number_float());
}

TEST_F(ScenarioTest, CallRunsAComponentOperation) {
  // The second call follows with no frames between, as a double trigger would; the scene must
  // still change and only one interstitial be requested.
  auto r = run("frames 2\ncall Splash Splashmanager CallLoadScene\ncall Splash Splashmanager CallLoadScene\nframes 8\nstate\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  EXPECT_EQ(r.states[0]["scene"]["index"], 1);
  EXPECT_EQ(interstitials(r.states[0]), 1);
}

TEST_F(ScenarioTest, StartingInALaterSceneMakesTheAdsManagerFirst) {
  app::Options o;
  o.scene = "2";
  auto r = run("frames 2\ncall AdsManager AdsManager LogEvent Menu_Start\nstate\n", o);
  ASSERT_EQ(r.code, 0) << r.errors;
  EXPECT_EQ(r.states[0]["scene"]["name"], "openworld");
  // The scene's own start event is logged before the one the script sends, so the order of the
  // array matters.
  EXPECT_EQ(r.states[0]["logEvents"], json::array({"open_mode_strt_tsk_0", "Menu_Start"}));
}

TEST_F(ScenarioTest, SavedProgressSurvivesARestart) {
  run("frames 2\nquit\n");
  auto r = run("state\n");
  EXPECT_EQ(r.states[0]["settings"]["BackToMain"], 0);
}

TEST_F(ScenarioTest, BadLinesStopTheRunWithTheirLineNumber) {
  struct Case {
    std::string line;
    std::string why;
  };
  // The rows mix malformed text, such as an open quote, with lines that read well but fail against
  // the running scene, such as a missing object. The rows naming Splash rely on the run starting
  // in the splash scene.
  const Case cases[] = {
      {"jump 3", "unknown command"},
      {"wait", "takes 1 argument"},
      {"wait -1", "bad number of seconds"},
      {"wait 1e400", "bad number of seconds"},
      {"frames 2.5", "bad frame count"},
      {"wait 86400", "bad number of seconds"},
      {"frames 5184000", "bad frame count"},
      {"tap \"Canvas/Open", "quote is not closed"},
      {"key sideways up", "down or up"},
      {"key down hyperspace", "hyperspace"},
      {"network maybe", "online or offline"},
      {"call Nowhere X Y", "no object at Nowhere"},
      {"call Splash Nothing Y", "no component Nothing"},
      {"call Splash Splashmanager Fly", "no operation named Fly"},
      {"call Splash Splashmanager CallLoadScene 3", "takes no argument"},
      {"tap", "needs an object path"},
      {"state now", "takes 0 arguments"},
  };
  for (const Case& c : cases) {
    // The bad line is the fourth: the comment and the blank line before it count too, so a
    // reported number matches what an editor shows. The closing "state" must never run, which is
    // why no states are expected.
    auto r = run("# comment line\n\nframes 1 # trailing comment\n" + c.line + "\nstate\n");
    EXPECT_EQ(r.code, 1) << c.line;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(r.errors.rfind("error: 4: ", 0), 0u) << c.line << " -> " << r.errors;
    EXPECT_NE(r.errors.find(c.why), std::string::npos) << c.line << " -> " << r.errors;
    EXPECT_TRUE(r.states.empty()) << c.line;
  }
}

TEST_F(ScenarioTest, ScriptSavedWithAByteOrderMarkRuns) {
  // The literal is split because a hex escape takes every hex digit that follows: joined up, the f
  // of "frames" would become part of \xBF.
  auto r = run("\xEF\xBB\xBF" "frames 1\nstate\n");
  ASSERT_EQ(r.code, 0) << r.errors;
  EXPECT_EQ(r.states.size(), 1u);
}

TEST_F(ScenarioTest, QuotedPathReachesAnObjectWhoseNameHoldsABlank) {
  app::Options o;
  o.scene = "openworld";
  auto r = run("frames 2\ncall \"Patrol Sedan\" VehicleControl ShiftUp\nstate\n", o);
  ASSERT_EQ(r.code, 0) << r.errors;
  // Without quotes the path ends at the first blank, so the lookup is for "Patrol" alone.
  auto unquoted = run("frames 2\ncall Patrol Sedan VehicleControl ShiftUp\n", o);
  EXPECT_EQ(unquoted.code, 1);
  EXPECT_NE(unquoted.errors.find("no object at Patrol"), std::string::npos) << unquoted.errors;
}

TEST_F(ScenarioTest, UnknownStartSceneIsRefused) {
  app::Options o;
  o.scene = "garage";
  // A start that is refused gives 2, unlike the 1 of a script that stops at a bad line.
  EXPECT_EQ(run("state\n", o).code, 2);
}

}  // namespace

namespace {

// The demo that ./play runs without a display walks from the splash to a story briefing.
TEST_F(ScenarioTest, TheHeadlessDemoReachesTheFirstStoryBriefing) {
  std::ifstream demo(content::dataFile("demo.scenario"));
  ASSERT_TRUE(demo) << "data/demo.scenario";
  const std::string script((std::istreambuf_iterator<char>(demo)), std::istreambuf_iterator<char>());
  auto r = run(script);
  ASSERT_EQ(r.code, 0) << r.errors;
  ASSERT_FALSE(r.states.empty());
  // Only the last state counts, so the demo may report others on its way.
  EXPECT_EQ(r.states.back()["scene"]["index"], 4);
  EXPECT_EQ(r.states.back()["level"]["phase"], "briefing");
}

}  // namespace
