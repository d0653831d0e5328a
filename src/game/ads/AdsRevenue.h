#pragma once
#include <string>

#include "services/AdNetwork.h"
#include "services/Attribution.h"

namespace game {

// The labels each ad kind reports its revenue under.
namespace revenueLabels {
inline constexpr const char* kBanner = "BannerAd";
inline constexpr const char* kRectangle = "rectbannerad";
inline constexpr const char* kInterstitial = "InterstitialAd";
inline constexpr const char* kRewarded = "rewardedVideoAD";
inline constexpr const char* kAppOpen = "AppOpenAd";
}  // namespace revenueLabels

// The attribution record of one paid event: revenue in "USD" whatever the ad's currency,
// micros to units through single precision as the attribution SDK's float API does, and the
// parameters "country", "ad_unit", "ad_type", "placement" in that order.
services::AdRevenueRecord adRevenueRecord(const services::AdValue& value, const std::string& adUnit,
                                          const char* label);

}  // namespace game
