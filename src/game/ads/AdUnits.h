#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "services/AdNetwork.h"

namespace game {

class AdsManager;

// One adaptive banner unit. Its view is created (hidden) when the unit is requested.
struct BannerAdReference {
  std::shared_ptr<services::BannerView> Banner;
  std::string bannerID;
  bool loadedNextBanner = false;

  // (Re)creates and loads the view of unit `index` of the manager's banner list.
  void RequestBanner(AdsManager& ads, int index);
};

// One medium-rectangle unit (a listed one, or the manager's temporary one).
struct RectBannerAdReference {
  std::shared_ptr<services::BannerView> RectBanner;
  std::string rectBannerID;
  bool loadToNextRect = false;

  // `index` in the manager's rectangle list, or kTemporary for its temporary unit. Position
  // flag 0 puts the rectangle top right, anything else in the centre.
  static constexpr int kTemporary = -1;
  void RequestRectBanner(AdsManager& ads, int index, int position);
};

// One interstitial unit.
struct InterstitialReference {
  std::shared_ptr<services::FullScreenAd> InterstitialAd;
  std::string interstitialId;
  bool isInterstitialLoaded = false;
  bool _loadNextOnce = false;
  // Each request supersedes the one before: a result of an older request is ignored.
  std::uint64_t requestSerial = 0;

  void RequestInterstitialAd(AdsManager& ads, int index);
  bool ready(const AdsManager& ads) const;
};

}  // namespace game
