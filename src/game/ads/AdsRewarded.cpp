// Rewarded videos: shown from the preloaded ad, or loaded on demand within 20 seconds, with the
// loading overlay meanwhile and the no-internet notice when no video can be offered. A video
// watched to its end pays through Reward().
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRevenue.h"
#include "services/Services.h"

namespace game {

namespace {
constexpr float kOverlayLead = 2.0f;
constexpr float kOnDemandLimit = 20.0f;
}  // namespace

void AdsManager::ShowRewardedVideoAd() {
  record("ShowRewardedVideoAd");
  if (reachable()) startRoutine("ShowRewardedAd", ShowRewardedAd());
  else if (noInternetConnectionNotification) noInternetConnectionNotification->setActive(true);
}

engine::Routine AdsManager::ShowRewardedAd() {
  if (memorySize <= 1024) {
    CheckIfCanShowVideo();
    co_return;
  }
  ShowLoadingAdPanel();
  co_await engine::wait(kOverlayLead);
  CanShowRewarded = true;
  canShowAd = false;
  if (!initializeOnce) {
    RequestConsentUpdate();
    if (noInternetConnectionNotification) noInternetConnectionNotification->setActive(true);
    co_return;
  }
  if (RewardedAdLoaded && iConnected) {
    showRewardedNow();
  } else if (AdsSdkLoaded && iConnected) {
    RequestRewardedVideoAd();
    invoke(&AdsManager::CheckIfCanShowVideo, kOnDemandLimit);
  } else if (noInternetConnectionNotification) {
    noInternetConnectionNotification->setActive(true);
  }
}

void AdsManager::showRewardedNow() {
  if (!RewardBasedVideo) return;
  RewardBasedVideo->show([ref = engine::Ref<AdsManager>(this)] {
    AdsManager::postTo(ref, [](AdsManager& m) { m.UserRewardEarnedCallback(); });
  });
}

void AdsManager::RequestRewardedVideoAd() {
  if (systemMemory() <= 1024) return;
  services().ads().loadFullScreen(
      services::AdFormat::Rewarded, rewardedVideoAdID,
      [ref = engine::Ref<AdsManager>(this)](std::shared_ptr<services::FullScreenAd> ad, const services::AdError* error) {
        if (!ref) return;
        AdsManager& m = *ref;
        if (error || !ad) {
          m.RewardedAdLoaded = false;
          m.CheckIfCanShowVideo();
          return;
        }
        m.RewardBasedVideo = ad;
        m.RewardedAdLoaded = true;
        ad->onClosed = [ref] {
          AdsManager::postTo(ref, [](AdsManager& a) {
            a.RewardedAdLoaded = false;
            a.HideLoadingAdPanel();
          });
        };
        ad->onFailedToShow = [ref](const services::AdError&) {
          AdsManager::postTo(ref, [](AdsManager& a) {
            a.RewardedAdLoaded = false;
            a.HideLoadingAdPanel();
          });
        };
        ad->onImpression = [ref] { AdsManager::postTo(ref, [](AdsManager& a) { a.LogEvent("ad_impression_custom"); }); };
        ad->onPaid = [ref](const services::AdValue& value) {
          AdsManager::postTo(ref, [value](AdsManager& a) {
            a.services().attribution().logAdRevenue(adRevenueRecord(value, a.rewardedVideoAdID, revenueLabels::kRewarded));
          });
        };
        if (m.CanShowRewarded) {
          m.cancelInvoke(&AdsManager::CheckIfCanShowVideo);
          m.canShowAd = false;
          m.showRewardedNow();
        }
      });
}

void AdsManager::CheckIfCanShowVideo() {
  CanShowRewarded = false;
  HideLoadingAdPanel();
  cancelInvoke(&AdsManager::CheckIfCanShowVideo);
}

void AdsManager::UserRewardEarnedCallback() {
  RewardedAdLoaded = false;
  Reward();
  HideLoadingAdPanel();
}

}  // namespace game
