// The station's briefing at the start of a story level, played in the real story scene: the news
// room through the first part of the intro, the flyover over the level's props, then the drive;
// the skip and the speed-up as the player uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LevelSessionFixture.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr int kBriefingLevel = 0;  // the story's first level opens with the briefing
constexpr int kPlainLevel = 1;     // and the second does not
constexpr const char* kBriefingPanel = "wait 3\n";
constexpr const char* kStart = "tap LevelPanels/Briefing/Card/Start\n";

class StoryBriefingTest : public LevelSessionFixture {
 protected:
  void startLevel(int level) { startScene("4", level); }
  // Runs `script`; the last state it printed, if any.
  json run(const std::string& script) { return play(script); }

  bool shown(const char* path) {
    engine::SceneObject* o = session->engine().scenes().findByPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o && o->activeInHierarchy();
  }
  bool newsRoomShown() {
    const bool tv = shown("BriefingRoom/NewsTV");
    EXPECT_EQ(shown("BriefingRoom/Policeman"), tv);
    EXPECT_EQ(shown("BriefingRoom/TvScreenCamera"), tv);
    return tv;
  }
};

double distance(const json& a, const json& b) {
  const json &p = a["car"]["position"], &q = b["car"]["position"];
  return std::hypot(p[0].get<double>() - q[0].get<double>(), p[2].get<double>() - q[2].get<double>());
}

TEST_F(StoryBriefingTest, TheNewsRoomOpensTheIntroThenTheFlyoverShowsTheLevelThenTheCarDrives) {
  startLevel(kBriefingLevel);
  run(kBriefingPanel);
  EXPECT_FALSE(newsRoomShown()) << "hidden until the intro begins";
  json state = run(std::string(kStart) + "wait 1\nstate\n");
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_TRUE(newsRoomShown());
  EXPECT_FALSE(shown("Intro1/LevelStart")) << "the level's props wait for the news to end";
  EXPECT_EQ(state["car"]["drag"], 20) << "held at its spawn while the intro runs";
  const json atSpawn = state;

  state = run("wait 9\nstate\n");  // 10 s in
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_TRUE(newsRoomShown());

  state = run("wait 9\nstate\n");  // 19 s in: the flyover
  EXPECT_EQ(state["level"]["phase"], "intro");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("Intro1/LevelStart"));

  state = run("wait 10\nstate\n");  // 29 s in: the 28-second intro is over
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_LT(distance(state, atSpawn), 1.0) << "the car waited at its spawn through the intro";
  EXPECT_EQ(state["car"]["drag"], 0) << "free to drive";
  state = run("key down up\nwait 3\nkey up up\nstate\n");
  EXPECT_GT(state["car"]["speed"].get<double>(), 15);
}

TEST_F(StoryBriefingTest, SkippingInTheMiddleOfTheNewsLeavesTheTvHiddenAndTheCarDrivable) {
  startLevel(kBriefingLevel);
  json state = run(std::string(kBriefingPanel) + kStart +
                   "wait 8\ntap CutsceneFrame/IntroControls/SkipIntro\nwait 1\ncall AdsManager AdsManager Reward\n"
                   "wait 1\nstate\n");
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("MainCamera"));
  EXPECT_EQ(state["car"]["drag"], 0);
  // Past the briefing's own end: the stopped briefing does not come back.
  state = run("key down up\nwait 12\nkey up up\nstate\n");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_EQ(state["level"]["phase"], "driving");
  EXPECT_GT(state["car"]["speed"].get<double>(), 15);
}

TEST_F(StoryBriefingTest, TheSpeedUpShortensTheBriefing) {
  const struct {
    const char* name;
    const char* before;
    bool newsOver;
  } cases[] = {{"normal speed", "", false}, {"sped up", "tap CutsceneFrame/IntroControls/SpeedUp\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startLevel(kBriefingLevel);
    // 7 s of the player's time: three times as much of the briefing's when sped up.
    run(std::string(kBriefingPanel) + kStart + "wait 0.5\n" + c.before + "wait 6.5\n");
    EXPECT_EQ(newsRoomShown(), !c.newsOver);
    EXPECT_EQ(shown("Intro1/LevelStart"), c.newsOver);
    session.reset();
    std::filesystem::remove_all(dataDir);
  }
}

TEST_F(StoryBriefingTest, AStoryLevelWithoutTheBriefingFliesOverItsPropsAtOnce) {
  startLevel(kPlainLevel);
  run(std::string(kBriefingPanel) + kStart + "wait 1\n");
  EXPECT_FALSE(newsRoomShown());
  EXPECT_TRUE(shown("Intro2/LevelStart"));
}

}  // namespace
