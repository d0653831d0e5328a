/*
 * Checks when full-screen ads appear, when they are held back, and how the play-time countdown
 * asks for them. The usual path is to bring the ads up with `bootReady`, ask the manager for an
 * ad, run past its show delay of 1.25 s, and read the network's presentation and impressions. Show
 * delays are measured in unscaled time, while the countdown follows game time. Table tests that
 * run frames build a new world for each row, so that ad history and loaded units do not carry
 * over.
 */
#include "AdsFixture.h"

#include "game/ads/GamePlayAdManager.h"
#include "game/analytics/RemoteConfigScript.h"

namespace {

using FullScreenAds = AdsFixture;

TEST_F(FullScreenAds, OverlayAtOnceAdAfterOneAndAQuarterSecondsOverlayGoneByThreeAndThreeQuarters) {
  config.ads.interstitialCapSeconds = 0;  // two ads in a row
  bootReady();
  for (const float scale : {1.0f, 0.0f}) {  // also while a level is paused
    engine.time().setTimeScale(scale);
    // `now` reads unscaled time, so the same delays can be expected at scale 0. The tolerance of
    // 0.05 s is three frames.
    const double asked = now();
    ads().ShowInterstitialAd();
    EXPECT_TRUE(overlay());
    ASSERT_TRUE(runUntil([&] { return fullScreen().has_value(); }, 2)) << scale;
    EXPECT_NEAR(now() - asked, 1.25, 0.05) << scale;
    EXPECT_EQ(fullScreen()->format, services::AdFormat::Interstitial);
    EXPECT_TRUE(engine.appPaused());  // the platform pauses the app under the ad
    // The overlay goes about 2.5 s after the ad appears, while the ad is still up; it is closed
    // only afterwards.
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
  // Just past the 1.25 s show delay.
  run(1.3);
  ASSERT_TRUE(fullScreen());
  const std::string unit = fullScreen()->unitId;
  network().close();
  frames(2);
  EXPECT_FALSE(overlay());
  // Two frames after the close the reload is still under way, as a load takes 1 s by default; the
  // 1.5 s that follow cover it.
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
  // Longer than the 1.25 s show delay, so a second request left waiting would have shown its ad by
  // now.
  run(3);
  EXPECT_FALSE(fullScreen());
  EXPECT_EQ(impressions("interstitial"), 1u);
}

TEST_F(FullScreenAds, AUnitStillReloadingIsSkippedForTheNextReadyOne) {
  config.ads.interstitialCapSeconds = 0;  // two ads in a row
  // With fill 0 the medium unit never loads. The high unit is then busy reloading for 2 s while
  // the next show comes up after 1.25 s, which leaves only the last of the three units ready.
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

// The network's frequency cap: no interstitial within `interstitialCapSeconds` of the end of the
// previous full-screen ad, whatever kind it was; a capped break shows nothing, not even the
// loading overlay.
TEST(FrequencyCap, NoInterstitialWithinTheCapOfThePreviousFullScreenAd) {
  // The waits of 58.5 s and 60.5 s lie on either side of the 60 s cap. The rewarded rows show that
  // the kind of the previous ad does not matter, and the 20 s and 0 s rows that the limit follows
  // the configured value.
  const struct {
    const char* previous;
    double cap;
    double after;  // seconds from the previous ad's close to the next break
    bool shown;
  } cases[] = {
      {"interstitial", 60, 3, false},  {"interstitial", 60, 58.5, false}, {"interstitial", 60, 60.5, true},
      {"rewarded", 60, 30, false},     {"rewarded", 60, 61, true},        {"interstitial", 20, 21, true},
      {"interstitial", 0, 0.5, true},
  };
  for (const auto& c : cases) {
    AdsWorld f;
    f.config.ads.interstitialCapSeconds = c.cap;
    f.bootReady();
    if (std::string(c.previous) == "rewarded") {
      f.ads().Option = 4;
      f.ads().ShowRewardedVideoAd();
    } else {
      f.ads().ShowInterstitialAd();
    }
    ASSERT_TRUE(f.runUntil([&] { return f.fullScreen().has_value(); }, 3)) << c.previous;
    f.network().close();
    f.run(c.after);
    EXPECT_EQ(f.ads().interstitialReady(), c.shown) << c.previous << " +" << c.after << " cap " << c.cap;
    // The previous ad may itself have been an interstitial, so the count is compared with this one
    // and not with zero.
    const std::size_t before = f.impressions("interstitial");
    f.ads().ShowInterstitialAd();
    // Read with no frame in between: the overlay must come up, or stay away, within the call
    // itself.
    EXPECT_EQ(f.overlay(), c.shown) << c.previous << " +" << c.after << " cap " << c.cap;
    f.run(1.5);
    EXPECT_EQ(f.impressions("interstitial"), before + (c.shown ? 1 : 0))
        << c.previous << " +" << c.after << " cap " << c.cap;
  }
}

TEST(FrequencyCap, TheNetworkRefusesAnInterstitialShownInsideTheCap) {
  AdsWorld f;
  f.bootReady();
  f.ads().ShowInterstitialAd();
  ASSERT_TRUE(f.runUntil([&] { return f.fullScreen().has_value(); }, 3));
  f.network().close();
  std::shared_ptr<services::FullScreenAd> loaded;
  // Loads and shows an ad directly on the network, past the manager, so that the refusal can only
  // come from the network.
  f.network().loadFullScreen(services::AdFormat::Interstitial, "patrol-city/interstitial-high",
                             [&](std::shared_ptr<services::FullScreenAd> ad, const services::AdError*) { loaded = ad; });
  ASSERT_TRUE(f.runUntil([&] { return loaded != nullptr; }, 3));
  std::string refused;
  // Set before `show`, so that the handler is in place when the refusal comes.
  loaded->onFailedToShow = [&](const services::AdError& e) { refused = e.message; };
  loaded->show();
  EXPECT_FALSE(f.fullScreen());
  EXPECT_NE(refused.find("Frequency cap"), std::string::npos) << refused;
  // The load has used up some of the cap, so this is a loose lower bound and not an exact
  // remainder.
  EXPECT_GT(f.network().interstitialCapLeft(), 50);
}

TEST(FrequencyCap, ReadFromTheServicesFileWithSixtySecondsByDefault) {
  EXPECT_EQ(services::ServicesConfig{}.ads.interstitialCapSeconds, 60);
  const struct {
    nlohmann::json value;
    double read;
    bool refused;
  } cases[] = {{30, 30, false}, {0, 0, false}, {-5, 60, true}, {"soon", 60, true}};
  for (const auto& c : cases) {
    std::vector<std::string> refused;
    const auto config = services::ServicesConfig::fromJson({{"ads", {{"interstitialCapSeconds", c.value}}}}, refused);
    EXPECT_EQ(config.ads.interstitialCapSeconds, c.read) << c.value;
    EXPECT_EQ(refused.size(), c.refused ? 1u : 0u) << c.value;
    EXPECT_EQ(services::ServicesConfig::fromJson(config.toJson(), refused).ads.interstitialCapSeconds, c.read);
  }
}

TEST(AdsMemoryTiers, LowMemoryShowsNoInterstitial) {
  AdsWorld f;
  // At 1024 MB the memory tier still keeps two interstitial units, so an empty unit list does not
  // explain the missing ad.
  f.bootReady(1024);
  f.ads().ShowInterstitialAd();
  f.run(2);
  EXPECT_FALSE(f.fullScreen());
  EXPECT_FALSE(f.overlay());
}

TEST_F(FullScreenAds, OfflineShowsNoInterstitial) {
  bootReady();
  engine.device().setOnline(false);
  // Long enough for the connectivity poll to notice that the network has gone.
  run(21);
  ads().ShowInterstitialAd();
  run(2);
  EXPECT_FALSE(fullScreen());
  EXPECT_FALSE(overlay());
}

TEST(AdsMemoryTiers, AppOpenNeedsMoreThan1100MB) {
  // The two sizes sit on either side of a strict bound: 1100 MB is still too little, 1101 MB is
  // enough.
  for (const auto& [memory, shows] : {std::pair{1100, false}, {1101, true}}) {
    AdsWorld f;
    f.bootReady(memory);
    // Set by hand in place of the first resume after launch, which only arms the app-open ad; the
    // call below then acts as a later resume.
    f.ads().canShowAd = true;
    f.ads().onAppPause(false);
    f.frames(2);
    EXPECT_EQ(f.fullScreen().has_value(), shows) << memory;
  }
}

struct PlayRoom : AdsWorld {
  game::GamePlayAdManager* timer = nullptr;
  engine::Text* label = nullptr;
  // A play room with the timed interstitial, entered once the ads are up.
  void enterPlay() {
    // Call this after `boot`, which registers an empty room 3. `label` and `timer` are set when
    // the scene is built and belong to it, so they must not be used once the room is left.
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
    // Counts what was asked of the manager, whether or not an ad followed.
    auto& calls = ads().calls();
    return std::count(calls.begin(), calls.end(), "ShowInterstitialAd");
  }
};

struct TimedInterstitial : ::testing::Test, PlayRoom {};

TEST_F(TimedInterstitial, CountsDownTheLastFiveSecondsAndAsksJustAfterTheInterval) {
  bootReady();
  enterPlay();
  const std::size_t before = requests();
  std::vector<std::string> labels;
  const double start = engine.time().time();
  double firstCount = 0, asked = 0;
  // Runs one second past the 45 s interval, enough to catch a repeated request. It ends before the
  // requested ad comes up at about 46.25 s.
  while (engine.time().time() - start < 46) {
    frames(1);
    // Keeps a label only when it differs from the last one, so the many frames that show the same
    // number add one entry.
    if (!label->text.empty() && (labels.empty() || labels.back() != label->text)) {
      if (labels.empty()) firstCount = engine.time().time() - start;
      labels.push_back(label->text);
    }
    if (!asked && requests() > before) asked = engine.time().time() - start;
  }
  // The number is the whole seconds left: just after 40 s there are slightly under 5 left, which
  // reads 4, and the last second reads 0.
  EXPECT_EQ(labels, (std::vector<std::string>{"Ad Loading In 4", "Ad Loading In 3", "Ad Loading In 2",
                                              "Ad Loading In 1", "Ad Loading In 0"}));
  EXPECT_NEAR(firstCount, 40.0, 0.05);
  EXPECT_NEAR(asked, 45.0, 0.05);
  EXPECT_EQ(requests(), before + 1);
  EXPECT_TRUE(label->text.empty());
}

// Only play counts: whatever the scene says is not play (a briefing, a cutscene, a pause, a
// result panel) holds the count and keeps the label away.
TEST_F(TimedInterstitial, TimeThatIsNotPlayHoldsTheCountAndTheLabel) {
  bootReady();
  enterPlay();
  bool playing = true;
  timer->playing = [&] { return playing; };
  // Slightly under 3 s of the 45 are left here, so the label reads 2.
  run(42);
  EXPECT_EQ(label->text, "Ad Loading In 2");
  playing = false;
  // Gives the timer one frame to see that play has stopped before its count is noted.
  frames(1);
  const float held = timer->temp;
  const std::size_t before = requests();
  run(30);
  EXPECT_FLOAT_EQ(timer->temp, held);
  EXPECT_TRUE(label->text.empty());
  EXPECT_EQ(requests(), before);
  playing = true;
  // Takes the count from just over 42 s to about 45.5 s, past the interval only if the 30 s
  // without play were left out.
  run(3.5);
  EXPECT_EQ(requests(), before + 1);
}

// "Ad Loading In N" promises an ad: it shows only when one would come.
TEST_F(TimedInterstitial, TheCountdownShowsOnlyWhenAnInterstitialIsReadyAndOnline) {
  const struct {
    const char* why;
    std::function<void(PlayRoom&)> before;
    bool label;
  } cases[] = {
      {"ready and online", [](PlayRoom&) {}, true},
      {"offline", [](PlayRoom& t) { t.engine.device().setOnline(false); }, false},
      {"no unit loaded",
       [](PlayRoom& t) {
         // Clears the manager's own flags, so the units count as not loaded whatever the network
         // holds.
         for (auto& unit : t.ads().interstitialReferences) unit.isInterstitialLoaded = false;
       },
       false},
      {"too soon after the last full-screen ad",
       [](PlayRoom& t) {
         t.ads().ShowInterstitialAd();
         // The ad has to be up before it can be closed, and its close is what the cap counts from.
         t.runUntil([&] { return t.fullScreen().has_value(); }, 3);
         t.network().close();
       },
       false},
  };
  for (const auto& c : cases) {
    PlayRoom t;
    t.bootReady();
    t.enterPlay();
    c.before(t);
    bool seen = false;
    // 44 s reaches well into the label's window, which opens at 40 s, and stops short of the
    // request at 45 s.
    for (int frame = 0; frame < 44 * 60; ++frame) {
      t.frames(1);
      seen = seen || t.label->text.starts_with("Ad Loading In");
    }
    EXPECT_EQ(seen, c.label) << c.why;
  }
}

TEST_F(TimedInterstitial, ThePauseHoldsTheCount) {
  bootReady();
  enterPlay();
  run(10);
  engine.time().setTimeScale(0);
  const float held = timer->temp;
  // 60 s of real time is more than the whole 45 s interval, so a count that followed the unscaled
  // clock would show here.
  run(60);
  EXPECT_FLOAT_EQ(timer->temp, held);
}

TEST_F(TimedInterstitial, UnusableRemoteIntervalsReadAsTheDefault) {
  const struct {
    long long remote;
    // 6 is the smallest interval here that is used as given; 5 and below give 45. A value too
    // large for an int becomes the largest int instead of wrapping round.
    int used;
  } cases[] = {{30, 30}, {6, 6}, {5, 45}, {0, 45}, {-20, 45}, {5000000000LL, 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(game::usableAdTime(c.remote), c.used) << c.remote;
}

}  // namespace
