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
  // Online for the press but not yet for the poll: the device is online, so the video plays
  // and no notice claims otherwise.
  engine.device().setOnline(true);
  ads().iConnected = false;
  ask();
  run(2.1);
  EXPECT_FALSE(notice());
  EXPECT_TRUE(fullScreen());
}

// A request that was told "No internet connection" is over: coming back online later plays
// nothing by itself.
TEST_F(Rewarded, ARequestShownTheNoInternetNoticeIsNeverPlayedLater) {
  const struct {
    const char* when;
    double offlineAfter;  // seconds after the press the connection goes
  } cases[] = {{"offline at the press", 0}, {"lost while the overlay is up", 1}};
  for (const auto& c : cases) {
    AdsWorld w;
    w.bootReady();
    w.ads().Option = 4;
    if (c.offlineAfter == 0) w.engine.device().setOnline(false);
    w.ads().ShowRewardedVideoAd();
    w.run(c.offlineAfter);
    w.engine.device().setOnline(false);
    w.run(1.5);
    EXPECT_TRUE(w.notice()) << c.when;
    w.ads().CloseNoInternetNotification();
    w.engine.device().setOnline(true);
    w.run(30);
    EXPECT_FALSE(w.fullScreen()) << c.when;
    EXPECT_FALSE(w.overlay()) << c.when;
    EXPECT_FALSE(w.ads().CanShowRewarded) << c.when;
  }
}

// Online before the ads SDK has started (a skip tapped in the first seconds): no false notice;
// the overlay waits for the video, which plays if it comes within the limit and never after.
TEST_F(Rewarded, OnlineBeforeTheAdsHaveStartedWaitsForTheVideoBehindTheOverlay) {
  const struct {
    double loadSeconds;
    bool plays;
  } cases[] = {{1, true}, {25, false}};
  for (const auto& c : cases) {
    AdsWorld w;
    w.config.ads.units["patrol-city/rewarded"].loadSeconds = c.loadSeconds;
    w.boot(true);
    w.run(0.5);
    ASSERT_FALSE(w.ads().initializeOnce);
    w.ads().Option = 4;
    w.ads().ShowRewardedVideoAd();
    bool noticed = false, played = false, overlayGapBeforeVideo = false;
    for (int frame = 0; frame < 40 * 60 && !played; ++frame) {
      w.frames(1);
      noticed = noticed || w.notice();
      played = w.fullScreen().has_value();
      overlayGapBeforeVideo = overlayGapBeforeVideo || (!played && !w.overlay() && frame < 15 * 60);
    }
    EXPECT_FALSE(noticed) << c.loadSeconds;
    EXPECT_EQ(played, c.plays) << c.loadSeconds;
    EXPECT_FALSE(overlayGapBeforeVideo) << "the overlay stays up while the video loads";
    if (!c.plays) {
      EXPECT_FALSE(w.overlay());
      w.run(20);  // the slow load arrives
      EXPECT_FALSE(w.fullScreen()) << "a video that came too late is not played";
    }
  }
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
