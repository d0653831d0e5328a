/*
 * Plays the garage on the real menu scene: stepping through the cars, buying, the stat bars and
 * the free coins video. Each test may change the store first and then calls openGarage(), which
 * starts the menu and goes in through the Play button. The purse is the 1000 coins of a fresh
 * store, and the fixture prices sit around it: 1000 can just be paid, 1001 is one coin short and
 * 5000 is out of reach. Where a button is hidden and cannot be tapped, the tests call the manager
 * directly.
 */
#include "MenuFixture.h"
#include "content/menu/GarageScale.h"
#include "game/menu/CarStats.h"
#include "game/shell/StoredKeys.h"

namespace keys = game::keys;

namespace {

const std::string kGarage = "MenuCanvas/GaragePanel/";

// In the garage with the notice answered.
struct Garage : MenuFixture {
  // The menu is not started here, so a test can still store a selected or owned car for the start
  // to read.
  void SetUp() override {
    MenuFixture::SetUp();
    keys::PrivacyPolicy.set(store(), 1);
    keys::BackToMain.set(store(), 1);
  }
  void openGarage() {
    startMenu();
    tap("MenuCanvas/MainPanel/Buttons/Play");
    ASSERT_TRUE(shown("MenuCanvas/GaragePanel"));
  }
  // Looks at the car's own switch, not at its parents, unlike shown().
  bool carShown(int i) { return at("Showroom/Cars/Car" + std::to_string(i)).activeSelf(); }
  bool dotShown(int i) { return at(kGarage + "Pages/Page" + std::to_string(i) + "/Dot").activeSelf(); }
  float bar(const char* name) { return at(kGarage + "Stats/" + name).getComponent<engine::Slider>()->value(); }
};

TEST_F(Garage, OpeningItSendsTheHomeAndGarageEvents) {
  openGarage();
  EXPECT_TRUE(logged("home_play_btn_clk"));
  EXPECT_TRUE(logged("garage_screen_appear"));
  EXPECT_FALSE(shown("MenuCanvas/MainPanel"));
  tap(kGarage + "Back");
  // Back returns to the main panel, which was hidden while the garage was open.
  EXPECT_TRUE(logged("garage_selection_back_clk"));
  EXPECT_TRUE(shown("MenuCanvas/MainPanel"));
}

TEST_F(Garage, SteppingAtBothEndsReshowsTheSameCar) {
  openGarage();
  EXPECT_NE(tapError(kGarage + "Previous"), std::nullopt);  // hidden on the first car
  // The button is hidden here, so the manager is called directly to reach the lower end.
  manager()._PreviousCar();
  EXPECT_EQ(manager().currentVehicleIndex, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(keys::SelectedCar.get(store(), -1), 0);
  EXPECT_TRUE(carShown(0));
  EXPECT_FALSE(shown(kGarage + "Previous"));
  EXPECT_TRUE(shown(kGarage + "Next"));

  for (int i = 1; i < kFixtureCarCount; ++i) {
    tap(kGarage + "Next");
    EXPECT_EQ(keys::SelectedCar.get(store()), i);
    // Checks every car and dot after each step, so one left on from the step before is found.
    for (int j = 0; j < kFixtureCarCount; ++j) {
      EXPECT_EQ(carShown(j), i == j) << "after stepping to " << i;
      EXPECT_EQ(dotShown(j), i == j) << "after stepping to " << i;
    }
  }
  EXPECT_FALSE(shown(kGarage + "Next"));
  EXPECT_TRUE(shown(kGarage + "Previous"));
  // The same at the upper end: the index stays at 3 and does not wrap round to 0.
  manager()._NextCar();
  EXPECT_EQ(manager().currentVehicleIndex, kFixtureCarCount - 1);
  EXPECT_TRUE(carShown(kFixtureCarCount - 1));
  EXPECT_FALSE(shown(kGarage + "Next"));

  // Each shown car stands on the showroom spot.
  const engine::Vec3 spot = at("Showroom/CarSpot").transform().position();
  EXPECT_EQ(at("Showroom/Cars/Car" + std::to_string(kFixtureCarCount - 1)).transform().position(), spot);
}

TEST_F(Garage, UnownedCarsShowTheirPriceAndOwnedOnesThePlayButton) {
  openGarage();
  tap(kGarage + "Next");
  EXPECT_TRUE(shown(kGarage + "Buy"));
  EXPECT_FALSE(shown(kGarage + "Play"));
  EXPECT_TRUE(shown(kGarage + "Price"));
  // The label holds the bare number, here "1000".
  EXPECT_EQ(label(kGarage + "Price"), std::to_string(kFixtureCars[1].price));
  EXPECT_EQ(label(kGarage + "CarName"), std::string(kFixtureCars[1].name) + "  ·  Test");
  tap(kGarage + "Previous");
  EXPECT_FALSE(shown(kGarage + "Buy"));
  EXPECT_TRUE(shown(kGarage + "Play"));
  EXPECT_FALSE(shown(kGarage + "Price"));
}

TEST_F(Garage, ABalanceEqualToThePriceBuysTheCar) {
  openGarage();
  // States the premise of the test: the seeded coins equal the price exactly, so the purchase must
  // accept equality and leave 0.
  ASSERT_EQ(keys::Coins.get(store()), kFixtureCars[1].price);
  tap(kGarage + "Next");
  tap(kGarage + "Buy");
  EXPECT_EQ(keys::Coins.get(store()), 0);
  EXPECT_TRUE(keys::VehicleStatus::owned(store(), 1));
  EXPECT_TRUE(logged("Current_Selected_VehicleNo_1"));
  EXPECT_TRUE(shown(kGarage + "Play"));
  EXPECT_FALSE(shown(kGarage + "Buy"));
  EXPECT_FALSE(shown(kGarage + "Price"));
  // The balance is shown on several panels, and those out of sight must be updated as well.
  for (const char* path : {"MenuCanvas/GaragePanel/Coins/Balance", "MenuCanvas/MainPanel/Coins/Balance",
                           "MenuCanvas/StoryLevels/Coins/Balance"})
    EXPECT_EQ(label(path), "0") << path;
}

TEST_F(Garage, ACarAlreadyOwnedIsNotChargedAgain) {
  // Stored before the menu starts, so the garage opens with the car already owned.
  keys::VehicleStatus::setOwned(store(), 1);
  openGarage();
  tap(kGarage + "Next");
  const int balance = keys::Coins.get(store());
  manager()._BuyCar();  // the buy button is hidden, but the operation is public
  manager()._BuyCar();
  EXPECT_EQ(keys::Coins.get(store()), balance);
  // The purchase event must stay out as well, not just the charge.
  EXPECT_FALSE(logged("Current_Selected_VehicleNo_1"));
}

TEST_F(Garage, OneCoinShortOpensTheNotEnoughCoinsPanelAndItsCloseRestoresTheSteps) {
  openGarage();
  tap(kGarage + "Next");
  tap(kGarage + "Next");
  // The third car costs 1001 against 1000 coins, the smallest shortfall there can be.
  ASSERT_EQ(kFixtureCars[2].price, keys::Coins.get(store()) + 1);
  tap(kGarage + "Buy");
  EXPECT_TRUE(shown(kGarage + "NotEnoughCoins"));
  // Both step buttons go while the panel is open; the second half of the test checks that they
  // return.
  EXPECT_FALSE(shown(kGarage + "Next"));
  EXPECT_FALSE(shown(kGarage + "Previous"));
  EXPECT_EQ(keys::Coins.get(store()), 1000);
  EXPECT_FALSE(keys::VehicleStatus::owned(store(), 2));
  EXPECT_FALSE(logged("Current_Selected_VehicleNo_2"));
  // The panel covers the garage until it is closed.
  EXPECT_NE(tapError(kGarage + "Buy"), std::nullopt);
  tap(kGarage + "NotEnoughCoins/Card/Close");
  EXPECT_FALSE(shown(kGarage + "NotEnoughCoins"));
  EXPECT_TRUE(shown(kGarage + "Next"));
  EXPECT_TRUE(shown(kGarage + "Previous"));
}

TEST_F(Garage, CloseOnTheLastCarKeepsNextHidden) {
  // The last car costs 5000, so Buy opens the panel. Closing it must not simply show both step
  // buttons again, since there is no car after this one.
  keys::SelectedCar.set(store(), kFixtureCarCount - 1);
  openGarage();
  tap(kGarage + "Buy");
  tap(kGarage + "NotEnoughCoins/Card/Close");
  EXPECT_FALSE(shown(kGarage + "Next"));
  EXPECT_TRUE(shown(kGarage + "Previous"));
}

TEST_F(Garage, BarsSettleOnTheShownCar) {
  openGarage();
  const FixtureCar& first = kFixtureCars[0];
  // Long enough for the bars to stop moving before they are compared.
  frames(200);
  // A bar shows the rating times its scale, so the 0.5 of the first car ends at half of
  // kTopSpeedScale.
  EXPECT_FLOAT_EQ(bar("TopSpeed"), first.topSpeed * content::menu::kTopSpeedScale);
  EXPECT_FLOAT_EQ(bar("Handling"), first.handling * content::menu::kHandlingScale);
  EXPECT_FLOAT_EQ(bar("Acceleration"), first.acceleration * content::menu::kAccelerationScale);
}

TEST_F(Garage, QuickStepsMoveTheBarsFasterAndTheySettleOnTheLastCar) {
  openGarage();
  frames(300);
  // Frames until every bar routine has ended.
  auto settle = [&] {
    int n = 0;
    // The limit of 1000 frames keeps a routine that does not end from hanging the test.
    for (; n < 1000 && manager().runningRoutineCount() > 0; ++n) frames();
    return n;
  };

  // From car 0 to car 3 in one step: one routine moves the bars.
  manager().currentVehicleIndex = 2;
  // Setting the index to 2 moved no bar. The bars still stand at car 0 and travel the whole way to
  // car 3 in this one step.
  manager()._NextCar();
  const int alone = settle();
  // The same trick backwards: from index 1 one step leads to car 0, which returns the bars to
  // where the first measurement began.
  manager().currentVehicleIndex = 1;
  manager()._PreviousCar();
  settle();

  // The same way in three quick taps: three routines move them, each once a frame.
  for (int i = 0; i < 3; ++i) tap(kGarage + "Next");
  // No frames are waited for between the taps, so the three routines overlap and their movements
  // add up.
  const int together = settle();
  EXPECT_EQ(manager().currentVehicleIndex, 3);
  // Three routines should need about a third of the frames. Half leaves room for the separate
  // targets and for rounding.
  EXPECT_LT(together, alone / 2);
  const FixtureCar& last = kFixtureCars[3];
  // The routines of the cars passed on the way must not leave the bars at their own values.
  EXPECT_FLOAT_EQ(bar("TopSpeed"), last.topSpeed * content::menu::kTopSpeedScale);
  EXPECT_FLOAT_EQ(bar("Handling"), last.handling * content::menu::kHandlingScale);
  EXPECT_FLOAT_EQ(bar("Acceleration"), last.acceleration * content::menu::kAccelerationScale);
}

TEST_F(Garage, FreeCoinsVideoPaysAThousandAndUpdatesTheLabelAtOnce) {
  openGarage();
  tap(kGarage + "FreeCoins");
  EXPECT_EQ(ads().Option, 4);
  EXPECT_EQ(adCalls("ShowRewardedVideoAd"), 1u);
  EXPECT_TRUE(logged("GarageScreen_RewardBtn"));
  EXPECT_EQ(keys::Coins.get(store()), 1000);  // nothing until the video has paid
  // Called by hand to play the part of the finished video. The coins are paid here, not on the
  // tap.
  manager()._Rewarded();
  EXPECT_EQ(keys::Coins.get(store()), 2000);
  EXPECT_EQ(label(kGarage + "Coins/Balance"), "2000");
  EXPECT_TRUE(logged("User_clicked_FreeCoinsBtn_On_MainMenu"));
}

}  // namespace
