#include "AdsFixture.h"

#include "game/menu/MainManager.h"
#include "game/shell/StoredKeys.h"

namespace {

// Rewards reach the managers through the dispatch; here the menu manager's free coins (code 4)
// stand in for every code, the dispatch table having tests of its own.
struct Rewarded : AdsFixture {
  void enterMenu() {
    rooms[1] = [](engine::Scene& s) { s.createObject("MainManager").addComponent<game::MainManager>(); };
  }
  int coins() { return game::keys::Coins.get(engine.settings()); }
  void ask(int option = 4) {
    ads().Option = option;
    ads().ShowRewardedVideoAd();
  }
};

TEST_F(Rewarded, PreloadedVideoShowsAfterTwoSecondsAndPaysOnceWhenWatched) {
  enterMenu();
  bootReady();
  ASSERT_EQ(scene(), 1);
  ASSERT_TRUE(ads().RewardedAdLoaded);
  const int before = coins();
  const double asked = now();
  ask();
  EXPECT_TRUE(overlay());
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  EXPECT_NEAR(now() - asked, 2.0, 0.05);
  EXPECT_EQ(fullScreen()->format, services::AdFormat::Rewarded);
  ASSERT_TRUE(network().watchToEnd());
  frames(2);
  network().close();
  frames(2);
  EXPECT_GT(coins(), before);
  const int paid = coins();
  EXPECT_FALSE(overlay());
  run(3);
  EXPECT_EQ(coins(), paid);
}

TEST_F(Rewarded, AVideoLeftEarlyPaysNothing) {
  enterMenu();
  bootReady();
  const int before = coins();
  ask();
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  run(5);
  network().close();  // skipped before its end
  run(1);
  EXPECT_EQ(coins(), before);
  EXPECT_FALSE(overlay());
}

TEST_F(Rewarded, ALaterRequestLoadsOnDemandAndShowsWhenLoaded) {
  bootReady();
  ask();
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  network().close();
  frames(2);
  ASSERT_FALSE(ads().RewardedAdLoaded);
  const double asked = now();
  ask();
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 5));
  EXPECT_NEAR(now() - asked, 3.0, 0.1);  // 2 s of overlay, then the 1 s load
}

TEST_F(Rewarded, ALoadOverTwentySecondsIsCutOffAndServesTheNextRequest) {
  config.ads.units["patrol-city/rewarded"].loadSeconds = 25;
  bootReady();
  ASSERT_TRUE(runUntil([&] { return ads().RewardedAdLoaded; }, 15));  // the start-up load, slowly
  ask();
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  network().close();
  frames(2);
  double asked = now();
  ask();
  ASSERT_TRUE(runUntil([&] { return !overlay(); }, 30));
  EXPECT_NEAR(now() - asked, 22.0, 0.1);  // 2 s lead, then the 20 s limit
  EXPECT_FALSE(ads().CanShowRewarded);
  run(6);  // the late load arrives and shows nothing
  EXPECT_FALSE(fullScreen());
  EXPECT_TRUE(ads().RewardedAdLoaded);
  asked = now();
  ask();
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  EXPECT_NEAR(now() - asked, 2.0, 0.05);
}

TEST_F(Rewarded, OfflineShowsTheNoticeAndClosingItTakesTheOverlayToo) {
  enterMenu();
  bootReady();
  engine.device().setOnline(false);
  ask(6);
  EXPECT_TRUE(notice());
  EXPECT_FALSE(overlay());
  EXPECT_EQ(ads().Option, 6);  // written, waiting
  ads().CloseNoInternetNotification();
  EXPECT_FALSE(notice());
  // Online for the press but not for the poll: the overlay comes up and the notice joins it.
  engine.device().setOnline(true);
  ads().iConnected = false;
  ask();
  run(2.1);
  EXPECT_TRUE(notice());
  EXPECT_TRUE(overlay());
  ads().CloseNoInternetNotification();
  EXPECT_FALSE(notice());
  EXPECT_FALSE(overlay());
}

TEST_F(Rewarded, LowMemoryCancelsAtOnce) {
  bootReady(1024);
  ask();
  EXPECT_FALSE(overlay());
  run(3);
  EXPECT_FALSE(fullScreen());
  EXPECT_FALSE(ads().CanShowRewarded);
}

TEST_F(Rewarded, OnlyTheLastCodeWrittenIsPaid) {
  enterMenu();
  bootReady();
  const int before = coins();
  ask(3);
  ask(4);
  ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 3));
  network().watchToEnd();
  network().close();
  run(3);
  EXPECT_GT(coins(), before);  // code 4 pays coins; code 3 pays a gift, not coins
  EXPECT_EQ(impressions("rewarded"), 1u);
}

}  // namespace

namespace {

TEST_F(Rewarded, TheDispatchPaysOnlyAManagerThatIsThere) {
  bootReady();  // still on the splash: no menu, level, open-world manager or chase camera
  engine.scenes().loadScene(2);
  frames(2);
  for (int code = -1; code <= 10; ++code) {
    ads().Option = code;
    ads().Reward();
  }
  EXPECT_EQ(coins(), 0);
  engine.scenes().registerScene(1, "menu", [](engine::Scene& s) {
    s.createObject("MainManager").addComponent<game::MainManager>();
  });
  engine.scenes().loadScene(1);
  frames(2);
  game::MainManager::remainingGifts = 0;
  ads().Option = 3;
  ads().Reward();
  EXPECT_EQ(game::MainManager::remainingGifts, 1);
  const int before = coins();
  ads().Option = 4;
  ads().Reward();
  EXPECT_GT(coins(), before);
  for (int code : {0, 1, 5, 6, 7, 8, 9}) {  // their managers are elsewhere
    ads().Option = code;
    ads().Reward();
  }
}

}  // namespace
