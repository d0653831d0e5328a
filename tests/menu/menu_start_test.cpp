/*
 * Checks what the menu shows and stores when it starts, for a fresh store and for stores left by
 * earlier play. A test writes the keys it needs, calls startMenu() and then reads the panels,
 * locks, markers and keys. Starting also writes: it seeds a fresh store, corrects a selected car
 * that does not exist and uses up one-time requests such as the return to the main panel. The
 * order matters, since keys written after startMenu() are not part of that start.
 */
#include "MenuFixture.h"
#include "engine/ui/Canvas.h"
#include "game/shell/StoredKeys.h"

namespace keys = game::keys;

namespace {

const char* const kCoinLabels[] = {
    "MenuCanvas/MainPanel/Coins/Balance",          "MenuCanvas/GaragePanel/Coins/Balance",
    "MenuCanvas/SettingsPanel/Card/Coins/Balance", "MenuCanvas/ModePanel/Coins/Balance",
    "MenuCanvas/ArcadeLevels/Coins/Balance",       "MenuCanvas/StoryLevels/Coins/Balance",
};

// The index counts from 0 and the object names from 1: level 0 is "Level1". The same holds for the
// three below.
std::string arcadeLevel(int i) { return "MenuCanvas/ArcadeLevels/Grid/Level" + std::to_string(i + 1); }
std::string arcadeLock(int i) { return "MenuCanvas/ArcadeLevels/Grid/Lock" + std::to_string(i + 1); }
std::string storyLevel(int i) { return "MenuCanvas/StoryLevels/Grid/Level" + std::to_string(i + 1); }
std::string storyLock(int i) { return "MenuCanvas/StoryLevels/Grid/Lock" + std::to_string(i + 1); }

using MenuStart = MenuFixture;

TEST_F(MenuStart, FreshStoreIsSeededAndShowsThePrivacyNoticeAboveTheGift) {
  startMenu();
  EXPECT_EQ(keys::Coins.get(store()), 1000);
  EXPECT_EQ(keys::SoundValue.get(store()), 1.0f);
  EXPECT_EQ(keys::MusicValue.get(store()), 1.0f);
  EXPECT_TRUE(keys::StatsSet.has(store()));
  EXPECT_TRUE(keys::VehicleStatus::owned(store(), 0));
  EXPECT_FALSE(keys::VehicleStatus::owned(store(), 1));
  EXPECT_TRUE(keys::ArcadeModeLevels.has(store()));
  EXPECT_TRUE(keys::StoryModeLevels.has(store()));
  // Read with a default of -1, so the 0 must really have been written.
  EXPECT_EQ(keys::objectiveAD.get(store(), -1), 0);

  EXPECT_TRUE(shown("PrivacyCanvas/PrivacyPanel"));
  // The high sort order puts the notice above the menu; accepting it brings the order back to 0.
  EXPECT_EQ(at("PrivacyCanvas").getComponent<engine::Canvas>()->sortOrder, 10);
  // Already 1 while the notice is still unanswered: showing it is what sets the key. That is why a
  // second start skips it.
  EXPECT_EQ(keys::PrivacyPolicy.get(store()), 1);
  EXPECT_EQ(adCalls("ShowRectBannerAd"), 1u);
  // While the notice is up, the rectangular banner takes the place of the ordinary one.
  EXPECT_EQ(adCalls("ShowBannerAds"), 0u);
  // The notice covers the gift box until it is accepted.
  EXPECT_NE(tapError("MenuCanvas/RewardsPanel/GiftCard/GiftBox"), std::nullopt);

  EXPECT_TRUE(shown("MenuCanvas/RewardsPanel"));
  EXPECT_FALSE(shown("MenuCanvas/MainPanel"));
  EXPECT_EQ(label("MenuCanvas/RewardsPanel/GiftCard/GiftsLeft/Count"), "1");
  for (const char* path : kCoinLabels) EXPECT_EQ(label(path), "1000") << path;

  EXPECT_TRUE(at("Showroom/Cars/Car0").activeSelf());
  EXPECT_TRUE(at("MenuCanvas/GaragePanel/Play").activeSelf());
  EXPECT_FALSE(at("MenuCanvas/GaragePanel/Buy").activeSelf());
  EXPECT_FALSE(at("MenuCanvas/GaragePanel/Price").activeSelf());
  EXPECT_FALSE(at("MenuCanvas/GaragePanel/Previous").activeSelf());
  EXPECT_TRUE(at("MenuCanvas/GaragePanel/Next").activeSelf());
  EXPECT_TRUE(at("MenuCanvas/GaragePanel/Pages/Page0/Dot").activeSelf());

  // In each mode the first level is open and marked as the next to play, and the second is still
  // locked.
  for (auto [level, lock] : {std::pair{arcadeLevel(0), arcadeLock(0)}, {storyLevel(0), storyLock(0)}}) {
    EXPECT_FALSE(at(lock).activeSelf()) << lock;
    EXPECT_TRUE(at(level + "/Highlight").activeSelf()) << level;
  }
  EXPECT_TRUE(at(arcadeLock(1)).activeSelf());
  EXPECT_TRUE(at(storyLock(1)).activeSelf());
}

TEST_F(MenuStart, AcceptingTheNoticeFreesTheMenuBelow) {
  startMenu();
  tap("PrivacyCanvas/PrivacyPanel/Card/Accept");
  EXPECT_FALSE(shown("PrivacyCanvas/PrivacyPanel"));
  EXPECT_EQ(at("PrivacyCanvas").getComponent<engine::Canvas>()->sortOrder, 0);
  EXPECT_TRUE(logged("privacy_accept_clk"));
  EXPECT_EQ(adCalls("HideRectBannerAd"), 1u);
  // This tap also opens the gift, but the point is that nothing covers the box any more.
  EXPECT_EQ(tapError("MenuCanvas/RewardsPanel/GiftCard/GiftBox"), std::nullopt);
}

TEST_F(MenuStart, SecondStartKeepsTheStoreAndSkipsTheNotice) {
  startMenu();  // the notice is left unanswered
  keys::Coins.set(store(), 4321);
  keys::StoryModeLevels.set(store(), 5);
  // The same engine loads the menu again, so the store carries over as it would for a returning
  // player.
  startMenu();
  EXPECT_EQ(keys::Coins.get(store()), 4321);
  EXPECT_EQ(keys::StoryModeLevels.get(store()), 5);
  EXPECT_FALSE(shown("PrivacyCanvas/PrivacyPanel"));
  EXPECT_EQ(at("PrivacyCanvas").getComponent<engine::Canvas>()->sortOrder, 0);
  // The count runs over both starts. The first one showed the notice with its own banner, so this
  // call belongs to the second.
  EXPECT_EQ(adCalls("ShowBannerAds"), 1u);
  EXPECT_EQ(label("MenuCanvas/MainPanel/Coins/Balance"), "4321");
}

TEST_F(MenuStart, ReturnFromAPlaySceneOpensOnTheMainPanel) {
  keys::BackToMain.set(store(), 1);
  startMenu();
  EXPECT_TRUE(shown("MenuCanvas/MainPanel"));
  EXPECT_FALSE(shown("MenuCanvas/RewardsPanel"));
  // The request is used up by the start, so the next one opens on the usual panel.
  EXPECT_EQ(keys::BackToMain.get(store(), -1), 0);
}

// A stored progress and the index of the story level that should carry the highlight. The arcade
// expectation is derived from the same pair.
struct ProgressCase {
  int progress;
  int highlighted;  // the marker shown
};

class LevelProgress : public MenuFixture, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(LevelProgress, LocksCoverTheLevelsAboveAndTheFurthestOpenOneIsHighlighted) {
  const auto [progress, highlighted] = GetParam();
  // With this key present the start takes the store as already set up and keeps the progress
  // written below.
  keys::StatsSet.set(store(), 1);
  // Arcade has fewer levels than the story cases reach, so its stored value is held to its own
  // count.
  keys::ArcadeModeLevels.set(store(), std::min(progress, game::kArcadeLevelCount));
  keys::StoryModeLevels.set(store(), progress);
  startMenu();
  // A stored progress below 0 reads as 0: the first level of each mode is always open.
  const int arcade = std::clamp(progress, 0, game::kArcadeLevelCount);
  const int story = std::max(progress, 0);
  // Once all arcade levels are done the mark stays on the last one, even where the story mark is
  // further on.
  const int arcadeMark = std::min(highlighted, game::kArcadeLevelCount - 1);
  for (int i = 0; i < game::kArcadeLevelCount; ++i) {
    // Progress 3 leaves levels 0 to 3 open and locks those from 4 up, so the level equal to the
    // progress can be played.
    EXPECT_EQ(at(arcadeLock(i)).activeSelf(), i > arcade) << "arcade lock " << i;
    EXPECT_EQ(at(arcadeLevel(i) + "/Highlight").activeSelf(), i == arcadeMark) << "arcade highlight " << i;
  }
  for (int i = 0; i < game::kStoryLevelCount; ++i) {
    EXPECT_EQ(at(storyLock(i)).activeSelf(), i > story) << "story lock " << i;
    EXPECT_EQ(at(storyLevel(i) + "/Highlight").activeSelf(), i == highlighted) << "story highlight " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Progress, LevelProgress,
                         ::testing::Values(ProgressCase{0, 0}, ProgressCase{3, 3}, ProgressCase{9, 9},
                                           ProgressCase{10, 10}, ProgressCase{19, 19},
                                           // after the last level the last one stays highlighted
                                           ProgressCase{20, 19}, ProgressCase{-2, 0}),
                         [](const auto& info) {
                           // Test names may not contain a minus sign, so -2 becomes
                           // "StoredMinus2Highlights0".
                           const int stored = info.param.progress;
                           return (stored < 0 ? "StoredMinus" + std::to_string(-stored) : "Stored" + std::to_string(stored)) +
                                  "Highlights" + std::to_string(info.param.highlighted);
                         });

TEST_F(MenuStart, LockOverlaysTakeThePressesMeantForLockedLevels) {
  keys::StatsSet.set(store(), 1);
  // Keeps the notice away, which would otherwise take the presses itself and hide what the locks
  // do.
  keys::PrivacyPolicy.set(store(), 1);
  keys::ArcadeModeLevels.set(store(), 3);
  startMenu();
  // Switched on directly, without the way through the garage and the mode panel.
  at("MenuCanvas/ArcadeLevels").setActive(true);
  EXPECT_NE(tapError(arcadeLevel(4)), std::nullopt);
  // The press did not reach the level below the lock, or its number would be stored.
  EXPECT_FALSE(keys::Level.has(store()));
  // The absence of an error means that level 3 has been tapped, and the next line reads the number
  // it stored.
  EXPECT_EQ(tapError(arcadeLevel(3)), std::nullopt);
  EXPECT_EQ(keys::Level.get(store()), 3);
}

TEST_F(MenuStart, ControlSideMarkers) {
  // 1 stands for the right-hand side, so the markers must differ from the layout stored as 0.
  keys::ControlSide.set(store(), 1);
  startMenu();
  const std::string left = "MenuCanvas/SettingsPanel/Card/ControlLeft", right = "MenuCanvas/SettingsPanel/Card/ControlRight";
  EXPECT_FALSE(at(left + "/Selected").activeSelf());
  EXPECT_TRUE(at(right + "/Selected").activeSelf());
  // The notice lies over the settings and has to go before the side can be tapped.
  tap("PrivacyCanvas/PrivacyPanel/Card/Accept");
  at("MenuCanvas/SettingsPanel").setActive(true);
  tap(left);
  EXPECT_EQ(keys::ControlSide.get(store(), -1), 0);
  EXPECT_TRUE(at(left + "/Selected").activeSelf());
  EXPECT_FALSE(at(right + "/Selected").activeSelf());
  manager().setcontrollerside(7);  // any side but 0 is the right-hand layout
  EXPECT_TRUE(at(right + "/Selected").activeSelf());
  EXPECT_FALSE(at(left + "/Selected").activeSelf());
}

TEST_F(MenuStart, StoredCarOutsideTheGarageShowsTheFirstCar) {
  // The cases are far above the range, the first index past the last car, below 0, and a valid car
  // that must be kept.
  for (auto [stored, shownCar] : {std::pair{99, 0}, {kFixtureCarCount, 0}, {-3, 0}, {2, 2}}) {
    keys::SelectedCar.set(store(), stored);
    startMenu();
    EXPECT_EQ(manager().currentVehicleIndex, shownCar) << stored;
    // The corrected index is written back, so other code reading the key finds a car that exists.
    EXPECT_EQ(keys::SelectedCar.get(store()), shownCar) << stored;
    for (int i = 0; i < kFixtureCarCount; ++i)
      EXPECT_EQ(at("Showroom/Cars/Car" + std::to_string(i)).activeSelf(), i == shownCar) << stored;
  }
}

TEST_F(MenuStart, ClaimedRewardCarBecomesOwnedAtStart) {
  // Car 3 costs 5000 and was never bought. The claim is made of two keys: SelectedCar names the
  // car and BackToGarage asks for it to be handed over at the start.
  keys::SelectedCar.set(store(), 3);
  keys::BackToGarage.set(store(), 1);
  startMenu();
  EXPECT_TRUE(keys::VehicleStatus::owned(store(), 3));
  EXPECT_TRUE(at("MenuCanvas/GaragePanel/Play").activeSelf());
  EXPECT_FALSE(at("MenuCanvas/GaragePanel/Buy").activeSelf());
  EXPECT_FALSE(at("MenuCanvas/GaragePanel/Price").activeSelf());
}

}  // namespace
