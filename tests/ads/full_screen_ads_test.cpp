#include "AdsFixture.h"

#include "game/ads/GamePlayAdManager.h"
#include "game/analytics/RemoteConfigScript.h"

namespace {

using FullScreenAds = AdsFixture;

TEST_F(FullScreenAds, OverlayAtOnceAdAfterOneAndAQuarterSecondsOverlayGoneByThreeAndThreeQuarters) {
  bootReady();
  for (const float scale : {1.0f, 0.0f}) {  // also while a level is paused
    engine.time().setTimeScale(scale);
    const double asked = now();
    ads().ShowInterstitialAd();
    EXPECT_TRUE(overlay());
    ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 2)) << scale;
    EXPECT_NEAR(now() - asked, 1.25, 0.05) << scale;
    EXPECT_EQ(fullScreen()->format, services::AdFormat::Interstitial);
    EXPECT_TRUE(engine.appPaused());  // the platform pauses the app under the ad
    ASSERT_TRUE(runUntil([&] { return !overlay(); }, 3)) << scale;
    EXPECT_NEAR(now() - asked, 3.75, 0.05) << scale;
    network().close();
    frames(2);
    EXPECT_FALSE(engine.appPaused());
    run(2);  // the unit reloads
  }
}

TEST_F(FullScreenAds, ClosingTheInterstitialHidesTheOverlayAndReloadsTheUnit) {
  bootReady();
  ads().ShowInterstitialAd();
  run(1.3);
  ASSERT_TRUE(fullScreen());
  const std::string unit = fullScreen()->unitId;
  network().close();
  frames(2);
  EXPECT_FALSE(overlay());
  EXPECT_FALSE(ads().interstitialReferences[0].isInterstitialLoaded);
  run(1.5);
  EXPECT_TRUE(ads().interstitialReferences[0].isInterstitialLoaded);
  EXPECT_EQ(unit, ads().interstitialReferences[0].interstitialId);
}

TEST_F(FullScreenAds, TwoRequestsInOneFrameShowOneAd) {
  bootReady();
  ads().ShowInterstitialAd();
  ads().ShowInterstitialAd();  // as the new-car claim does
  run(1.3);
  ASSERT_TRUE(fullScreen());
  EXPECT_EQ(impressions("interstitial"), 1u);
  network().close();
  run(3);
  EXPECT_FALSE(fullScreen());
  EXPECT_EQ(impressions("interstitial"), 1u);
}

TEST_F(FullScreenAds, AUnitStillReloadingIsSkippedForTheNextReadyOne) {
  config.ads.units["patrol-city/interstitial-medium"].fill = 0;
  config.ads.units["patrol-city/interstitial-high"].loadSeconds = 2;  // slower than the show's delay
  bootReady();
  ads().ShowInterstitialAd();
  run(1.3);
  ASSERT_TRUE(fullScreen());
  EXPECT_EQ(fullScreen()->unitId, "patrol-city/interstitial-high");
  network().close();
  frames(2);  // the first unit's reload has begun
  ads().ShowInterstitialAd();
  run(1.3);
  ASSERT_TRUE(fullScreen());
  EXPECT_EQ(fullScreen()->unitId, "patrol-city/interstitial-all");
}

TEST(AdsMemoryTiers, LowMemoryShowsNoInterstitial) {
  AdsWorld f;
  f.bootReady(1024);
  f.ads().ShowInterstitialAd();
  f.run(2);
  EXPECT_FALSE(f.fullScreen());
  EXPECT_FALSE(f.overlay());
}

TEST_F(FullScreenAds, OfflineShowsNoInterstitial) {
  bootReady();
  engine.device().setOnline(false);
  run(21);
  ads().ShowInterstitialAd();
  run(2);
  EXPECT_FALSE(fullScreen());
  EXPECT_FALSE(overlay());
}

TEST(AdsMemoryTiers, AppOpenNeedsMoreThan1100MB) {
  for (const auto& [memory, shows] : {std::pair{1100, false}, {1101, true}}) {
    AdsWorld f;
    f.bootReady(memory);
    f.ads().canShowAd = true;
    f.ads().onAppPause(false);
    f.frames(2);
    EXPECT_EQ(f.fullScreen().has_value(), shows) << memory;
  }
}

struct TimedInterstitial : AdsFixture {
  game::GamePlayAdManager* timer = nullptr;
  engine::Text* label = nullptr;
  // A play room with the component, entered once the ads are up.
  void enterPlay() {
    engine.scenes().registerScene(3, "play", [this](engine::Scene& s) {
      auto& o = s.createObject("GamePlayAdManager");
      label = &o.addComponent<engine::Text>();
      timer = &o.addComponent<game::GamePlayAdManager>();
      timer->text = label;
    });
    engine.scenes().loadScene(3);
    frames(2);
  }
  std::size_t requests() {
    auto& calls = ads().calls();
    return std::count(calls.begin(), calls.end(), "ShowInterstitialAd");
  }
};

TEST_F(TimedInterstitial, CountsDownTheLastFiveSecondsAndAsksJustAfterTheInterval) {
  bootReady();
  enterPlay();
  const std::size_t before = requests();
  std::vector<std::string> labels;
  const double start = engine.time().time();
  double firstCount = 0, asked = 0;
  while (engine.time().time() - start < 46) {
    frames(1);
    if (!label->text.empty() && (labels.empty() || labels.back() != label->text)) {
      if (labels.empty()) firstCount = engine.time().time() - start;
      labels.push_back(label->text);
    }
    if (!asked && requests() > before) asked = engine.time().time() - start;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Ad Loading In 4", "Ad Loading In 3", "Ad Loading In 2",
                                              "Ad Loading In 1", "Ad Loading In 0"}));
  EXPECT_NEAR(firstCount, 40.0, 0.05);
  EXPECT_NEAR(asked, 45.0, 0.05);
  EXPECT_EQ(requests(), before + 1);
  EXPECT_TRUE(label->text.empty());
}

TEST_F(TimedInterstitial, ThePauseHoldsTheCount) {
  bootReady();
  enterPlay();
  run(10);
  engine.time().setTimeScale(0);
  const float held = timer->temp;
  run(60);
  EXPECT_FLOAT_EQ(timer->temp, held);
}

TEST_F(TimedInterstitial, UnusableRemoteIntervalsReadAsTheDefault) {
  const struct {
    long long remote;
    int used;
  } cases[] = {{30, 30}, {6, 6}, {5, 45}, {0, 45}, {-20, 45}, {5000000000LL, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(game::usableAdTime(c.remote), c.used) << c.remote;
}

}  // namespace
