// Whole levels played headless through the scenario runner: the briefing's Start, the intro, the
// drive (by the autopilot) and the result, with what is paid and stored.
#include <algorithm>

#include "ScenarioFixture.h"

using nlohmann::json;

namespace {

// Briefing up at 3 s; Start, then the intro runs before the countdown does (the story's first
// intro, with the news room and the flyover, lasts 28 s).
constexpr const char* kStart = "wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 30\n";

class LevelPlayTest : public ScenarioFixture {
 protected:
  // Traffic off (below the 2500 MB tier) so the drives stay short and repeatable.
  static app::Options scene(const char* index, int memoryMB = 2200) {
    app::Options o;
    o.offline = true;
    o.scene = index;
    o.memoryMB = memoryMB;
    return o;
  }

  ScenarioResult play(const std::string& script, const app::Options& options) {
    ScenarioResult r = run(script, options);
    EXPECT_EQ(r.code, 0) << r.errors;
    return r;
  }
};

bool visible(const json& state, const std::string& path) {
  const auto& v = state["visible"];
  return std::find(v.begin(), v.end(), json(path)) != v.end();
}

int setting(const json& state, const char* key) { return state["settings"].value(key, 0); }

long count(const json& list, const char* what) { return std::count(list.begin(), list.end(), json(what)); }

TEST_F(LevelPlayTest, StoryLevelWonByTheAutopilotPaysOnceThenOffersTheNewCar) {
  auto r = play(std::string(kStart) +
                    "autopilot on\nwait 280\nstate\nwait 20\nstate\n"
                    "tap LevelPanels/GreatJob/Card/Claim\nwait 1\ncall AdsManager AdsManager Reward\nwait 1\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 3u);
  const json& won = r.states[0];
  EXPECT_EQ(won["level"]["phase"], "complete");
  EXPECT_EQ(won["level"]["mode"], "story");
  EXPECT_EQ(setting(won, "Coins"), 2000);
  EXPECT_EQ(setting(won, "Level"), 1);
  EXPECT_EQ(setting(won, "StoryModeLevels"), 1);
  EXPECT_TRUE(visible(won, "LevelPanels/LevelComplete"));
  EXPECT_TRUE(visible(won, "LevelPanels/GreatJob"));
  // The badge reads the balance before the payment: nothing yet, so no badge.
  EXPECT_FALSE(visible(won, "LevelPanels/LevelComplete/Card/Rank/BRONZE"));
  // Story pays no double reward and no extra coins.
  EXPECT_FALSE(visible(won, "LevelPanels/LevelComplete/Card/DoubleReward"));
  EXPECT_FALSE(visible(won, "InGameCanvas/Countdown"));

  // Standing in the finish for longer neither pays again nor fails on the stopped countdown.
  EXPECT_EQ(setting(r.states[1], "Coins"), 2000);
  EXPECT_EQ(r.states[1]["level"]["phase"], "complete");

  // The claim, once its video has paid, gives the second car, selects it, says so and pays the
  // completion's coins once more; the progress stays, so NEXT plays the second story level.
  const json& claimed = r.states[2];
  EXPECT_EQ(setting(claimed, "BackToGarage"), 1);
  EXPECT_EQ(setting(claimed, "VehicleStatus1"), 1);
  EXPECT_EQ(setting(claimed, "SelectedCar"), 1);
  EXPECT_EQ(setting(claimed, "Coins"), 4000);
  EXPECT_EQ(setting(claimed, "Level"), 1);
  EXPECT_EQ(setting(claimed, "StoryModeLevels"), 1);
  EXPECT_FALSE(visible(claimed, "LevelPanels/GreatJob"));
  EXPECT_EQ(claimed["texts"].value("LevelPanels/LevelComplete/Card/NewCar", ""), "NEW CAR: City Hatch");
  EXPECT_EQ(count(claimed["logEvents"], "User_Click_Claim_Btn_After_Lvl1"), 1);
  // The claim counts as the scene's second completion, which reports the level.
  EXPECT_EQ(count(claimed["logEvents"], "story_mode_com_Lvl_1"), 1);
}

// A result is paid once however often its payers are reached: the completion called again on
// the complete panel, the claim's reward twice, a coin offer's reward twice.
TEST_F(LevelPlayTest, EveryPayerPaysOncePerPlay) {
  const std::string level = "call GameplaylevelManager GameplaylevelManager ";
  const std::string reward = "call AdsManager AdsManager Reward\n";
  const struct {
    const char* scene;
    std::string script;
    int coins, level;
  } cases[] = {
      {"4", level + "LevelComplete\n" + level + "LevelComplete\nwait 1\n" + level + "LevelComplete\n", 2000, 1},
      {"4", level + "LevelComplete\n" + level + "NewCarUnlock\n" + reward + reward, 4000, 1},
      {"3", level + "LevelComplete\n" + level + "callTWOxReward\n" + reward + reward, 4000, 1},
      {"3", level + "LevelComplete\n" + level + "Call200RewardCoins\n" + reward + reward, 2200, 1},
      {"3", level + "LevelFailed\n" + level + "LevelComplete\n", 0, 0},
  };
  for (const auto& c : cases) {
    auto r = play("wait 3\n" + c.script + "wait 1\nstate\n", scene(c.scene));
    ASSERT_EQ(r.states.size(), 1u);
    EXPECT_EQ(setting(r.states[0], "Coins"), c.coins) << c.script;
    EXPECT_EQ(setting(r.states[0], "Level"), c.level) << c.script;
    std::filesystem::remove_all(dataDir);
  }
}

TEST_F(LevelPlayTest, ArcadeLevelWonByTheAutopilotOffersTheRewardedCoins) {
  auto r = play(std::string(kStart) +
                    "autopilot on\nwait 130\nstate\n"
                    "tap LevelPanels/LevelComplete/Card/ExtraCoins\nwait 1\ncall AdsManager AdsManager Reward\nstate\n",
                scene("3"));
  ASSERT_EQ(r.states.size(), 2u);
  const json& won = r.states[0];
  EXPECT_EQ(won["level"]["mode"], "arcade");
  EXPECT_EQ(won["level"]["phase"], "complete");
  EXPECT_EQ(setting(won, "Coins"), 2000);
  EXPECT_EQ(setting(won, "ArcadeModeLevels"), 1);
  EXPECT_TRUE(visible(won, "LevelPanels/LevelComplete/Card/DoubleReward"));
  EXPECT_TRUE(visible(won, "LevelPanels/LevelComplete/Card/ExtraCoins"));
  EXPECT_FALSE(visible(won, "LevelPanels/GreatJob")) << "the new-car offer follows the first story level";
  EXPECT_EQ(setting(r.states[1], "Coins"), 2200);
}

// The rewarded coin offers pay in arcade only: a story result panel has none to pay.
TEST_F(LevelPlayTest, RewardedCoinsPayByMode) {
  const struct {
    const char* scene;
    const char* offer;
    int coins;
  } cases[] = {{"4", "Call200RewardCoins", 0}, {"4", "callTWOxReward", 0},
               {"3", "Call200RewardCoins", 200}, {"3", "callTWOxReward", 2000}};
  for (const auto& c : cases) {
    auto r = play(std::string("wait 3\ncall GameplaylevelManager GameplaylevelManager ") + c.offer +
                      "\ncall AdsManager AdsManager Reward\nstate\n",
                  scene(c.scene));
    ASSERT_EQ(r.states.size(), 1u);
    EXPECT_EQ(setting(r.states[0], "Coins"), c.coins) << c.scene << " " << c.offer;
    std::filesystem::remove_all(dataDir);
  }
}

TEST_F(LevelPlayTest, CountdownExpiryFailsOnceAndSkipMovesOn) {
  auto r = play(std::string(kStart) +
                    "state\nwait 310\nstate\nwait 5\nstate\n"
                    "tap LevelPanels/LevelFailed/Card/Skip\nwait 1\ncall AdsManager AdsManager Reward\nwait 4\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 4u);
  EXPECT_EQ(r.states[0]["level"]["phase"], "driving");
  const json& failed = r.states[1];
  EXPECT_EQ(failed["level"]["phase"], "failed");
  EXPECT_TRUE(visible(failed, "LevelPanels/LevelFailed"));
  EXPECT_FALSE(visible(failed, "InGameCanvas/Countdown"));
  EXPECT_EQ(setting(failed, "Coins"), 0);
  EXPECT_EQ(count(failed["logEvents"], "story_mode_fail_Lvl_1"), 1);
  EXPECT_EQ(count(r.states[2]["logEvents"], "story_mode_fail_Lvl_1"), 1) << "failed once";
  // The skip's video has paid: the story moves on to the second level, which starts afresh.
  const json& skipped = r.states[3];
  EXPECT_EQ(setting(skipped, "Level"), 1);
  EXPECT_EQ(skipped["level"]["index"], 1);
  EXPECT_EQ(skipped["level"]["phase"], "briefing");
}

// Triggers may ask for the end again and again; a decided run takes no second outcome.
TEST_F(LevelPlayTest, RepeatedEndsCompleteOnceAndNothingFailsAfterwards) {
  const std::string end = "call GameplaylevelManager GameplaylevelManager LevelEndCutscenesPlay\n";
  auto r = play(std::string(kStart) + "wait 2\n" + end + end + "wait 1\n" + end +
                    "wait 20\nstate\ncall GameplaylevelManager GameplaylevelManager LevelFailed\nwait 1\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 2u);
  EXPECT_EQ(r.states[0]["level"]["phase"], "complete");
  EXPECT_EQ(setting(r.states[0], "Coins"), 2000);
  EXPECT_EQ(setting(r.states[0], "Level"), 1);
  EXPECT_EQ(r.states[1]["level"]["phase"], "complete");
  EXPECT_FALSE(visible(r.states[1], "LevelPanels/LevelFailed"));
}

TEST_F(LevelPlayTest, PauseHoldsTheCountdownAndFocusLossPauses) {
  auto r = play(std::string(kStart) +
                    "wait 2\nstate\nkey down escape\nwait 0.1\nkey up escape\nwait 10\nstate\n"
                    "key down escape\nwait 0.1\nkey up escape\nwait 3\nstate\n"
                    "focus lost\nwait 2\nstate\nfocus gained\nwait 2\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 5u);
  const double before = r.states[0]["level"]["timer"].get<double>();
  EXPECT_EQ(r.states[0]["level"]["phase"], "driving");
  const json& paused = r.states[1];
  EXPECT_EQ(paused["level"]["phase"], "paused");
  EXPECT_TRUE(visible(paused, "LevelPanels/Pause"));
  EXPECT_NEAR(paused["level"]["timer"].get<double>(), before, 0.02) << "held from the key press on";
  const json& resumed = r.states[2];
  EXPECT_EQ(resumed["level"]["phase"], "driving");
  EXPECT_FALSE(visible(resumed, "LevelPanels/Pause"));
  EXPECT_TRUE(visible(resumed, "InGameCanvas/Countdown")) << "resume shows the countdown again";
  EXPECT_LT(resumed["level"]["timer"].get<double>(), paused["level"]["timer"].get<double>() - 2.5);
  // Losing the window's focus while driving pauses; getting it back leaves the pause up.
  EXPECT_EQ(r.states[3]["level"]["phase"], "paused");
  EXPECT_EQ(r.states[4]["level"]["phase"], "paused");
}

// The pause card's "?" opens the controls help over it; resuming takes both away, and the next
// pause shows the card alone.
TEST_F(LevelPlayTest, ThePausePanelOpensTheControlsHelp) {
  auto r = play(std::string(kStart) +
                    "tap InGameCanvas/PauseButton\ntap LevelPanels/Pause/Card/Controls\nwait 0.2\nstate\n"
                    "key down escape\nwait 0.1\nkey up escape\nwait 0.5\nstate\n"
                    "tap InGameCanvas/PauseButton\nwait 0.2\nstate\n"
                    "tap LevelPanels/Pause/Card/Controls\ntap LevelPanels/Controls/Card/Back\nwait 0.2\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 4u);
  EXPECT_TRUE(visible(r.states[0], "LevelPanels/Controls/Card/Accelerate/Key/Label"));
  EXPECT_EQ(r.states[0]["texts"]["LevelPanels/Controls/Card/Accelerate/Key/Label"], "Up");
  EXPECT_FALSE(visible(r.states[0], "LevelPanels/Controls/Card/Reset")) << "read-only in play";
  EXPECT_EQ(r.states[1]["level"]["phase"], "driving");
  EXPECT_FALSE(visible(r.states[1], "LevelPanels/Controls"));
  EXPECT_TRUE(visible(r.states[2], "LevelPanels/Pause/Card/Resume"));
  EXPECT_FALSE(visible(r.states[2], "LevelPanels/Controls")) << "the help went with the pause";
  EXPECT_FALSE(visible(r.states[3], "LevelPanels/Controls"));
  EXPECT_TRUE(visible(r.states[3], "LevelPanels/Pause/Card/Resume")) << "BACK returns to the pause card";
}

// Driving with a key fades the on-screen controls out; a press on the faded pedal drives and
// brings them back. The scene's own hiding of the controls (the pause) does not undo the fade,
// and a tap on the pause card counts as touch.
TEST_F(LevelPlayTest, OnScreenControlsHideForKeysAndReturnAtATap) {
  const std::string pedal = "CarControllerCanvas/LeftHanded/AccelPedal";
  const std::string pause = "key down escape\nwait 0.1\nkey up escape\nwait 0.3\n";
  auto r = play(std::string(kStart) + "state\nkey down w\nwait 1\nkey up w\nwait 0.5\nstate\n" + pause + pause +
                    "state\nhold " + pedal + "\nwait 2\nstate\nrelease " + pedal + "\nkey down s\nwait 0.5\n" +
                    "key up s\n" + pause + "tap LevelPanels/Pause/Card/Resume\nwait 0.5\nstate\n",
                scene("4"));
  ASSERT_EQ(r.states.size(), 5u);
  EXPECT_TRUE(visible(r.states[0], pedal));
  EXPECT_FALSE(visible(r.states[1], pedal));
  EXPECT_TRUE(visible(r.states[1], "CarControllerCanvas/Speed")) << "the HUD stays";
  EXPECT_EQ(r.states[2]["level"]["phase"], "driving");
  EXPECT_FALSE(visible(r.states[2], pedal)) << "paused and resumed by key";
  EXPECT_TRUE(visible(r.states[3], pedal));
  EXPECT_GT(r.states[3]["car"]["speed"].get<double>(), r.states[2]["car"]["speed"].get<double>() + 5);
  EXPECT_EQ(r.states[4]["level"]["phase"], "driving");
  EXPECT_TRUE(visible(r.states[4], pedal)) << "resumed by a tap";
}

// Small devices drop the minimap (and the traffic below 2500 MB).
TEST_F(LevelPlayTest, MemoryTiersDropTheMinimapOnSmallDevices) {
  const struct {
    int memoryMB;
    bool minimap;
  } cases[] = {{1499, false}, {1500, true}, {2200, true}, {2500, true}};
  for (const auto& c : cases) {
    auto r = play("wait 3\nstate\n", scene("4", c.memoryMB));
    ASSERT_EQ(r.states.size(), 1u);
    EXPECT_EQ(visible(r.states[0], "HUDNavigationSystem/MinimapFrame/Minimap"), c.minimap) << c.memoryMB;
    std::filesystem::remove_all(dataDir);
  }
}

// The very first mission load of an install shows no interstitial; every later one does.
TEST_F(LevelPlayTest, FirstMissionLoadShowsNoInterstitial) {
  const std::string script = std::string(kStart) + "state\n";
  auto first = play(script, scene("4"));
  auto second = play(script, scene("4"));
  ASSERT_EQ(first.states.size(), 1u);
  ASSERT_EQ(second.states.size(), 1u);
  EXPECT_EQ(count(first.states[0]["adCalls"], "ShowInterstitialAd"), 0);
  EXPECT_EQ(setting(first.states[0], "objectiveAD"), 1);
  EXPECT_EQ(count(second.states[0]["adCalls"], "ShowInterstitialAd"), 1);
}

}  // namespace

namespace {

// The first story level is the bike chase: its busted meter belongs to the drive, not to the
// intro's letter-box shots.
TEST_F(LevelPlayTest, MissionMeterShowsWhileDrivingOnly) {
  auto r = play("wait 3\ntap LevelPanels/Briefing/Card/Start\nwait 2\nstate\nwait 27\nstate\n", scene("4"));
  ASSERT_EQ(r.states.size(), 2u);
  EXPECT_EQ(r.states[0]["level"]["phase"], "intro");
  EXPECT_FALSE(visible(r.states[0], "MissionCanvas/Driving/BustedMeter/Back"));
  EXPECT_EQ(r.states[1]["level"]["phase"], "driving");
  EXPECT_TRUE(visible(r.states[1], "MissionCanvas/Driving/BustedMeter/Back"));
}

}  // namespace

// Two controls of a panel used in one frame (two fingers, a script, a double click): the first
// that asks for a scene load decides, and the next scene starts with the clock and the mode that
// load was asked with.
TEST_F(LevelPlayTest, TheFirstControlThatLeavesTheSceneDecides) {
  const std::string level = "call GameplaylevelManager GameplaylevelManager ";
  const std::string openWorld = "call GameplayManager GameplayManager ";
  const std::string driving = "wait 3\n" + level + "LoadMission 0\n" + level + "cutsceneoff\nwait 1\n";
  const std::string pause = "key down escape\nframes 1\nkey up escape\nframes 1\n";
  // An open-world task accepted and under way.
  const std::string task = "wait 1\n" + openWorld + "popupforlevel\nwait 1\n" + openWorld + "LoadMission 0\n" +
                           openWorld + "cutsceneoff\n";
  // The first story level's result also offers the new car; it is turned down first.
  const std::string storyComplete = driving + level + "LevelComplete\ntap LevelPanels/GreatJob/Card/NoThanks\n";
  const struct {
    const char* scene;
    std::string reach, first, second;
    const char* sceneAfter;
    const char* modeAfter;  // null: no play scene
  } cases[] = {
      {"4", driving + pause, "Pause/Card/Home", "Pause/Card/Resume", "menu", nullptr},
      {"3", driving + pause, "Pause/Card/Home", "Pause/Card/Resume", "menu", nullptr},
      {"4", storyComplete, "LevelComplete/Card/OpenWorld", "LevelComplete/Card/Next", "openworld", "openworld"},
      {"3", driving + level + "LevelComplete\n", "LevelComplete/Card/Next", "LevelComplete/Card/OpenWorld", "arcade",
       "arcade"},
      {"3", driving + level + "LevelComplete\n", "LevelComplete/Card/Home", "LevelComplete/Card/Next", "menu", nullptr},
      {"4", driving + level + "LevelFailed\n", "LevelFailed/Card/Restart", "LevelFailed/Card/Home", "story", "story"},
      {"3", driving + level + "LevelFailed\n", "LevelFailed/Card/OpenWorld", "LevelFailed/Card/Restart", "openworld",
       "openworld"},
      {"2", "wait 1\n" + pause, "Pause/Card/Home", "Pause/Card/Resume", "menu", nullptr},
      {"2", task + openWorld + "LevelFailed\n", "LevelFailed/Card/Home", "LevelFailed/Card/Restart", "menu", nullptr},
      {"2", task + openWorld + "LevelEndCutscenesPlay\nwait 7.5\n", "LevelComplete/Card/Home",
       "LevelComplete/Card/Continue", "menu", nullptr},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(c.scene) + ": " + c.first + " then " + c.second;
    auto r = play(c.reach + "state\ntap LevelPanels/" + c.first + "\ntap LevelPanels/" + c.second + "\nwait 2\nstate\n",
                  scene(c.scene));
    ASSERT_EQ(r.states.size(), 2u) << what;
    const json& after = r.states[1];
    EXPECT_EQ(after["scene"]["name"], c.sceneAfter) << what;
    EXPECT_EQ(after["timeScale"], 1.0) << what;
    if (c.modeAfter) {
      EXPECT_EQ(after["level"]["mode"], c.modeAfter) << what;
      EXPECT_NE(after["level"]["phase"], "paused") << what;
    }
    std::filesystem::remove_all(dataDir);
  }
}
