#include "AdsFixture.h"

namespace {

using AdsCore = AdsFixture;

std::vector<std::string> interstitialIds(game::AdsManager& ads) {
  std::vector<std::string> ids;
  for (auto& unit : ads.interstitialReferences) ids.push_back(unit.interstitialId);
  return ids;
}

TEST(AdsMemoryTiers, TrimTheInterstitialUnits) {
  const std::string high = "patrol-city/interstitial-high", medium = "patrol-city/interstitial-medium",
                    all = "patrol-city/interstitial-all";
  const struct {
    int memory;
    std::vector<std::string> kept;
  } cases[] = {
      {1024, {medium, all}}, {1025, {high, all}}, {2048, {high, all}},
      {2049, {medium, all}}, {3072, {medium, all}}, {3073, {high, medium, all}},
  };
  for (const auto& c : cases) {
    AdsWorld f;
    f.boot(false, c.memory);
    EXPECT_EQ(interstitialIds(f.ads()), c.kept) << c.memory << " MB";
  }
}

TEST_F(AdsCore, TrimOfAMissingUnitRemovesNothing) {
  author = [](game::AdsManager& a) { a.interstitialReferences.resize(1); };
  boot(false, 1500);  // the tier drops the second unit, which is not there
  EXPECT_EQ(ads().interstitialReferences.size(), 1u);
}

TEST_F(AdsCore, OnlineFirstRunStartsTheSdkAfterConsentAndRequestsEveryUnitInTurn) {
  boot(true);
  run(5.2);
  EXPECT_FALSE(ads().initializeOnce);
  run(0.7);  // consent at 0.3 s, the SDK routine's 5 s, the SDK's own start
  EXPECT_TRUE(ads().initializeOnce);
  EXPECT_TRUE(ads().AdsSdkLoaded);
  EXPECT_FALSE(ads().iConnected);  // the first poll reports only at 20.2 s
  run(4);
  // The banner chain has run to its end and the rotation shows the first unit.
  EXPECT_EQ(inlineOnScreen(), std::vector<std::string>{"patrol-city/banner-main"});
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  run(11);
  EXPECT_TRUE(ads().iConnected);
}

TEST_F(AdsCore, OnlineFirstRunLeavesTheSplashAtTenSecondsOnce) {
  boot(true);
  run(9.9);
  EXPECT_EQ(scene(), 0);
  ASSERT_TRUE(runUntil([&] { return scene() == 1; }, 0.5));
  run(12);  // the SDK routine's second timed switch (15.3 s) finds the splash gone
  EXPECT_EQ(scene(), 1);
  EXPECT_FALSE(ads().canLoadScene);
  EXPECT_EQ(engine.scenes().loadCount(), 2u);
}

TEST_F(AdsCore, OfflineStartMakesNoConsentRequestAndAShowAttemptOnceOnlineStartsTheFlow) {
  boot(false);
  run(21);
  EXPECT_FALSE(ads().initializeOnce);
  ads().ShowInterstitialAd();  // offline: nothing at all
  run(6);
  EXPECT_FALSE(ads().initializeOnce);
  engine.device().setOnline(true);
  run(11);  // the poll notices
  ASSERT_TRUE(ads().iConnected);
  ads().ShowRectBannerAd();  // before the SDK: asks for consent instead
  run(6);
  EXPECT_TRUE(ads().initializeOnce);
}

TEST_F(AdsCore, AConsentErrorGivesBackTheTimeScale) {
  config.consent.required = true;
  boot(true);
  run(0.5);
  EXPECT_TRUE(svc->consent().formVisible());
  EXPECT_FLOAT_EQ(engine.time().timeScale(), 0.0001f);
  ASSERT_TRUE(svc->consent().refuse());
  frames(2);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(ads().initializeOnce);
}

TEST_F(AdsCore, AFormErrorGivesBackTheTimeScale) {
  config.consent.required = true;
  config.consent.formError = "Form unavailable";
  boot(true);
  run(0.5);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(svc->consent().formVisible());
}

TEST_F(AdsCore, AcceptedConsentStartsTheSdk) {
  config.consent.required = true;
  boot(true);
  run(0.5);
  ASSERT_TRUE(svc->consent().accept());
  run(6);
  EXPECT_TRUE(ads().initializeOnce);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(AdsCore, AConsentFlowInAPausedLevelLeavesItPaused) {
  boot(false);
  run(4);
  engine.device().setOnline(true);
  run(20);
  ASSERT_TRUE(ads().iConnected);
  engine.time().setTimeScale(0);  // the level's pause
  ads().ShowInterstitialAd();     // starts the consent flow
  run(1);
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_FALSE(ads().initializeOnce);  // the SDK routine waits in game time
  engine.time().setTimeScale(1);       // resume
  run(6);
  EXPECT_TRUE(ads().initializeOnce);
}

TEST_F(AdsCore, TwoConsentRunsAtOnceStartTheSdkAndTheRequestsOnce) {
  boot(true);
  ads().RequestConsentUpdate();  // a second run beside the first-run one
  run(12);
  EXPECT_TRUE(ads().initializeOnce);
  // One cascade: each banner unit was requested once, so the chain index stops at the end.
  EXPECT_EQ(ads()._loadIndexBannerAD, 2);
  EXPECT_EQ(ads()._loadIndex, 3);
  EXPECT_EQ(svc->analytics().checksRequested(), 1);
}

TEST_F(AdsCore, AnAppOpenAdShowsOnALaterResumeOnlyAndNotAfterAFullScreenAd) {
  config.ads.interstitialCapSeconds = 0;  // an interstitial right after the app-open ad
  bootReady();
  engine.setAppPaused(true);
  engine.setAppPaused(false);  // arms it (the first resume after launch)
  frames(1);
  EXPECT_FALSE(fullScreen());
  engine.setAppPaused(true);
  engine.setAppPaused(false);
  frames(2);
  ASSERT_TRUE(fullScreen());
  EXPECT_EQ(fullScreen()->format, services::AdFormat::AppOpen);
  EXPECT_TRUE(inlineOnScreen().empty());  // the banners step aside
  ASSERT_TRUE(network().close());
  run(1.5);
  EXPECT_EQ(inlineOnScreen().size(), 1u);  // the banner that was up comes back
  // An interstitial's own pause and resume show no app-open ad after it.
  ads().ShowInterstitialAd();
  run(1.5);
  ASSERT_TRUE(fullScreen());
  network().close();
  frames(2);
  EXPECT_FALSE(fullScreen());
}

TEST_F(AdsCore, AResumeWhileTheAppOpenAdIsUpShowsNoOther) {
  bootReady();
  ads().canShowAd = true;
  ads().onAppPause(false);
  frames(2);
  ASSERT_TRUE(fullScreen());
  const auto shown = impressions("appopen");
  ads().onAppPause(false);
  frames(2);
  EXPECT_EQ(impressions("appopen"), shown);
}

TEST_F(AdsCore, CallingEveryEntryPointBeforeTheSdkIsUpDoesNoHarm) {
  boot(true);
  ads().ShowInterstitialAd();
  ads().ShowRectBannerAd();
  ads().HideRectBannerAd();
  ads().ShowBannerAds();
  ads().ShowRewardedVideoAd();
  ads().LogEvent("early");
  run(3);
  EXPECT_FALSE(fullScreen());
  EXPECT_EQ(sent("early"), 0u);
}

}  // namespace
