// What counts as play in a story level, played headless in the real scene: the timed
// interstitial's count runs only while the player drives, and the driving HUD stays out of the
// cutscenes; the parking bay's overlay is seen over the end cutscene that parking starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "engine/core/Engine.h"
#include "game/ads/GamePlayAdManager.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr int kParkingLevel = 3;  // story level 4: park in the bay
constexpr const char* kParkingOverlay = "MissionCanvas/ParkingOverlay/Panel";

class PlayTimeTest : public ::testing::Test {
 protected:
  std::filesystem::path dataDir;
  std::unique_ptr<app::Session> session;
  json last;

  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("patrol-play-time-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    app::Options options;
    options.headless = true;
    options.offline = true;  // no interstitial stops the game
    options.memoryMB = 2200;  // no traffic
    options.dataDir = dataDir;
    session = std::make_unique<app::Session>(options);
    game::keys::Level.set(session->engine().settings(), kParkingLevel);
    ASSERT_FALSE(session->start("4").has_value());
  }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(dataDir);
  }

  void run(const std::string& script) {
    std::istringstream in(script + "state\n");
    std::ostringstream out, err;
    ASSERT_EQ(app::ScenarioRunner(*session, out, err).run(in), 0) << err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) last = json::parse(line);
  }
  std::string phase() { return last["level"]["phase"]; }
  void waitFor(const std::string& wanted, double seconds) {
    for (double t = 0; t < seconds && phase() != wanted; t += 0.25) run("wait 0.25\n");
    ASSERT_EQ(phase(), wanted);
  }
  bool visible(const std::string& path) {
    const auto& v = last["visible"];
    return std::find(v.begin(), v.end(), json(path)) != v.end();
  }
  bool anyVisibleUnder(const std::string& root) {
    for (const auto& path : last["visible"])
      if (path.get<std::string>().starts_with(root + "/")) return true;
    return false;
  }
  game::GamePlayAdManager& adCounter() {
    return *session->engine().scenes().findByPath("GamePlayAdCanvas")->getComponent<game::GamePlayAdManager>();
  }
};

TEST_F(PlayTimeTest, TheAdCounterRunsOnlyWhileThePlayerDrivesAndTheHudStaysOutOfCutscenes) {
  const char* level = "call GameplaylevelManager GameplaylevelManager ";
  const struct {
    const char* stage;
    std::string enter;
    const char* phase;
    bool counts;
    bool hud;  // the countdown, the pointer and the minimap are drawn (under the pause panel too)
  } stages[] = {
      {"briefing", "wait 3\n", "briefing", false, false},
      {"intro", "tap LevelPanels/Briefing/Card/Start\nwait 1\n", "intro", false, false},
      {"driving", "", "driving", true, true},
      {"paused", std::string(level) + "LevelPause\n", "paused", false, true},
      {"resumed", std::string(level) + "LevelResume\n", "driving", true, true},
      {"end cutscene", std::string(level) + "LevelEndCutscenesPlay\n", "end", false, false},
      {"result panel", "", "complete", false, false},
  };
  for (const auto& s : stages) {
    SCOPED_TRACE(s.stage);
    run(s.enter);
    waitFor(s.phase, 40);
    const float before = adCounter().temp;
    run("wait 4\n");
    if (s.counts)
      EXPECT_NEAR(adCounter().temp - before, 4.0f, 0.05f);
    else
      EXPECT_FLOAT_EQ(adCounter().temp, before);
    EXPECT_EQ(anyVisibleUnder("InGameCanvas/Countdown"), s.hud);
    if (s.phase != std::string("briefing") && s.phase != std::string("complete")) {
      EXPECT_EQ(anyVisibleUnder("HUDNavigationSystem"), s.hud);
    }
  }
}

TEST_F(PlayTimeTest, TheParkingOverlayIsSeenForItsThreeSecondsOverTheEndCutscene) {
  run("wait 3\ntap LevelPanels/Briefing/Card/Start\n");
  waitFor("driving", 40);
  run("autopilot on\n");
  for (double t = 0; t < 240 && phase() == "driving"; t += 0.25) run("wait 0.25\n");
  ASSERT_EQ(phase(), "end") << "parked";
  EXPECT_TRUE(visible(kParkingOverlay));
  EXPECT_FALSE(anyVisibleUnder("HUDNavigationSystem")) << "the minimap is not cut by the letter-box";
  run("wait 2.5\n");
  EXPECT_EQ(phase(), "end");
  EXPECT_TRUE(visible(kParkingOverlay));
  run("wait 1\n");
  EXPECT_FALSE(visible(kParkingOverlay));
}

}  // namespace
