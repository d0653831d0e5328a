// What counts as play in a story level, played headless in the real scene: the timed
// interstitial's count runs only while the player drives, and the driving HUD stays out of the
// cutscenes; the parking bay's overlay is seen over the end cutscene that parking starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LevelSessionFixture.h"
#include "game/ads/GamePlayAdManager.h"
#include "game/shell/StoredKeys.h"

using nlohmann::json;

namespace {

constexpr int kParkingLevel = 3;  // story level 4: park in the bay
constexpr const char* kParkingOverlay = "MissionCanvas/ParkingOverlay/Panel";

class PlayTimeTest : public LevelSessionFixture {
 protected:
  json last;

  void SetUp() override {
    LevelSessionFixture::SetUp();
    startScene("4", kParkingLevel);
  }
  void run(const std::string& script) { last = play(script + "state\n"); }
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
