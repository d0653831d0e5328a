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

  // The claim, once its video has paid, marks the car claimed and completes the level once more.
  const json& claimed = r.states[2];
  EXPECT_EQ(setting(claimed, "BackToGarage"), 1);
  EXPECT_EQ(setting(claimed, "Coins"), 4000);
  EXPECT_EQ(setting(claimed, "Level"), 2);
  EXPECT_FALSE(visible(claimed, "LevelPanels/GreatJob"));
  EXPECT_EQ(count(claimed["logEvents"], "User_Click_Claim_Btn_After_Lvl1"), 1);
  // Every second completion in one scene reports the level.
  EXPECT_EQ(count(claimed["logEvents"], "story_mode_com_Lvl_2"), 1);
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
