/*
 * Checks the revenue record made for a paid impression, first by building one directly, then by
 * playing the ad formats in turn and reading what reached the attribution service.
 */
#include "AdsFixture.h"

#include "game/ads/AdsRevenue.h"

namespace {

using Revenue = AdsFixture;

using Parameters = std::vector<std::pair<std::string, std::string>>;

TEST(RevenueRecord, MicrosBecomeUsdThroughSinglePrecisionWithTheParametersInOrder) {
  const struct {
    long long micros;
    // A float near 123456789 moves in steps of 8, so the micros become 123456792 before the
    // division. The expected value takes the same path, which lets the comparison be exact.
    double revenue;
  } cases[] = {{1000000, 1.0}, {0, 0.0}, {123456789, double(123456789.0f / 1000000.0f)}};
  for (const auto& c : cases) {
    const auto r = game::adRevenueRecord({c.micros, "EUR", 1}, "unit/7", game::revenueLabels::kInterstitial);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.revenue, c.revenue) << c.micros;
    EXPECT_EQ(r.parameters, (Parameters{{"country", "EUR"}, {"ad_unit", "unit/7"}, {"ad_type", "InterstitialAd"},
                                        {"placement", "InterstitialAd"}}));
  }
}

TEST_F(Revenue, EveryKindReportsItsLabelAndItsImpressionEvent) {
  bootReady();
  ads().ShowRectBannerAd();
  frames(2);
  ads().HideRectBannerAd();
  ads().ShowInterstitialAd();
  run(1.3);
  network().close();
  run(3);
  ads().ShowRewardedVideoAd();
  // A rewarded video opens after 2 seconds of overlay, so 2.1 seconds are enough for it to be
  // playing.
  run(2.1);
  network().watchToEnd();
  network().close();
  frames(3);
  std::vector<std::string> labels;
  // Parameters keep a fixed order, country, ad_unit, ad_type, placement, so index 2 is the label
  // and index 1 the unit.
  for (auto& r : svc->attribution().records()) labels.push_back(r.parameters[2].second);
  // The banner back after the rectangle is the same view, whose impression has been counted.
  EXPECT_EQ(labels, (std::vector<std::string>{"BannerAd", "rectbannerad", "InterstitialAd", "rewardedVideoAD"}));
  EXPECT_EQ(sent("ad_impression_record"), 1u);
  EXPECT_GE(sent("ad_impression_custom"), 3u);
  EXPECT_EQ(svc->attribution().records()[1].parameters[1].second, "patrol-city/rectangle-1");
}

}  // namespace
