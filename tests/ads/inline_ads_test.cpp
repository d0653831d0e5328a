/*
 * Drives banners and rectangles through simulated time and checks which unit ids are on screen.
 * The two formats exclude each other: showing a rectangle stops the banner rotation, and hiding it
 * brings a banner back. The cases boot the ads, call the manager, and then let frames or seconds
 * pass before they look at the screen.
 */
#include "AdsFixture.h"

namespace {

using InlineAds = AdsFixture;

const std::string kBanner0 = "patrol-city/banner-main", kBanner1 = "patrol-city/banner-backfill";

TEST_F(InlineAds, BannersTakeThirtySecondTurnsWithAShortGap) {
  bootReady();
  // Find the start of banner 1's turn, then watch two more changes.
  ASSERT_TRUE(runUntil([&] { return inlineOnScreen() == std::vector<std::string>{kBanner1}; }, 31));
  // A 30 second turn and its 0.3 second gap take 30.3 seconds, so a limit of 31 is enough to meet
  // the next change.
  const double turnStart = now();
  ASSERT_TRUE(runUntil([&] { return inlineOnScreen().empty(); }, 31));
  EXPECT_NEAR(now() - turnStart, 30.0, 0.05);
  const double gapStart = now();
  ASSERT_TRUE(runUntil([&] { return !inlineOnScreen().empty(); }, 1));
  EXPECT_NEAR(now() - gapStart, 0.3, 0.05);
  // With two banners, the turn after banner 1 wraps round to banner 0.
  EXPECT_EQ(inlineOnScreen(), std::vector<std::string>{kBanner0});
}

TEST_F(InlineAds, APausedLevelHoldsTheCurrentBanner) {
  bootReady();
  // One banner has to be up before the pause, or the comparison at the end could pass on two empty
  // lists.
  ASSERT_EQ(inlineOnScreen().size(), 1u);
  const auto shown = inlineOnScreen();
  engine.time().setTimeScale(0);
  run(70);
  EXPECT_EQ(inlineOnScreen(), shown);
}

TEST_F(InlineAds, RectanglesTakeTurnsAndKeepTheBannersAway) {
  bootReady();
  // The first id comes again at the end to check that the turns wrap round after the third
  // rectangle.
  const std::string units[] = {"patrol-city/rectangle-1", "patrol-city/rectangle-2", "patrol-city/rectangle-3",
                               "patrol-city/rectangle-1"};
  for (const auto& unit : units) {
    ads().ShowRectBannerAd();
    frames(1);
    EXPECT_EQ(inlineOnScreen(), std::vector<std::string>{unit});
    EXPECT_FALSE(ads().bannerRoutineRunning());
    ads().ShowRectBannerAd();  // a second show changes nothing
    EXPECT_EQ(inlineOnScreen(), std::vector<std::string>{unit});
    ads().HideRectBannerAd();
    frames(1);
    EXPECT_EQ(inlineOnScreen().size(), 1u);  // the banner rotation is back
    EXPECT_NE(inlineOnScreen()[0], unit);
    ads().HideRectBannerAd();  // hiding with none shown changes nothing
  }
  // Four shows of three units: the last one brings back rectangle-1, already counted, so the total
  // stays at 3.
  EXPECT_EQ(impressions("rectangle"), 3u);  // a view counts its impression once
}

TEST_F(InlineAds, RectangleOfflineHidesTheBannersAndShowsNothing) {
  bootReady();
  engine.device().setOnline(false);
  // The manager's iConnected flag lags behind the device, so time has to pass before it reads
  // false.
  run(21);
  ASSERT_FALSE(ads().iConnected);
  ads().ShowRectBannerAd();
  frames(1);
  EXPECT_TRUE(inlineOnScreen().empty());
  EXPECT_FALSE(ads()._isBannerShowing);
}

TEST(AdsMemoryTiers, GateTheRectangles) {
  // The limit lies between 1024 and 1025 MB. Memory is given at boot, so each row needs a world of
  // its own.
  const struct {
    int memory;
    bool rectangle;
  } cases[] = {{999, false}, {1000, false}, {1024, false}, {1025, true}};
  for (const auto& c : cases) {
    AdsWorld f;
    f.bootReady(c.memory);
    f.ads().ShowRectBannerAd();
    f.frames(1);
    const auto up = f.inlineOnScreen();
    const bool rectangle = !up.empty() && up[0].find("rectangle") != std::string::npos;
    EXPECT_EQ(rectangle, c.rectangle) << c.memory << " MB";
    // Banners have no gate: where no rectangle came, the banner stays.
    if (!c.rectangle) {
      EXPECT_EQ(up.size(), 1u) << c.memory << " MB";
    }
  }
}

TEST_F(InlineAds, EmptyUnitListsShowNothingAndDoNotFail) {
  author = [](game::AdsManager& a) {
    a.bannerReferences.clear();
    a.rectBannerReference.clear();
  };
  bootReady();
  ads().ShowBannerAds();
  ads().ShowRectBannerAd();
  ads().HideRectBannerAd();
  ads().canShowAd = true;
  ads().onAppPause(false);  // the app-open ad's banner bookkeeping
  network().close();
  run(1);
  EXPECT_TRUE(inlineOnScreen().empty());
}

TEST_F(InlineAds, TheFirstRunRectangleIsUsedOnce) {
  bootReady();
  ads().ShowTempRectBanner();
  frames(1);
  EXPECT_EQ(inlineOnScreen(), std::vector<std::string>{"patrol-city/rectangle-first-run"});
  ads().HideTempRectBanner();
  frames(1);
  EXPECT_EQ(inlineOnScreen().size(), 1u);
  // Hiding drops the reference, which is why this rectangle cannot come up a second time.
  EXPECT_EQ(ads().tempBanner.RectBanner, nullptr);
  ads().ShowTempRectBanner();
  EXPECT_FALSE(ads()._isBannerShowing);
}

}  // namespace
