// Rewarded videos: shown from the preloaded ad, or loaded on demand within 20 seconds, with the
// loading overlay meanwhile and the no-internet notice when the device is offline. A request
// that cannot be served ends there: it is never played later. A video watched to its end pays
// through Reward().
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
  if (reachable()) {
    startRoutine("ShowRewardedAd", ShowRewardedAd());
  } else {
    CheckIfCanShowVideo();
    showNoInternetNotice();
  }
}

void AdsManager::showNoInternetNotice() {
  if (noInternetConnectionNotification) noInternetConnectionNotification->setActive(true);
}

engine::Routine AdsManager::ShowRewardedAd() {
  if (memorySize <= 1024) {
    CheckIfCanShowVideo();
    co_return;
  }
  ShowLoadingAdPanel();
  co_await engine::wait(kOverlayLead);
  canShowAd = false;
  if (!reachable()) {
    // The connection went while the overlay was up: the notice says so and the request ends.
    CheckIfCanShowVideo();
    showNoInternetNotice();
    co_return;
  }
  CanShowRewarded = true;
  if (RewardedAdLoaded) {
    showRewardedNow();
    co_return;
  }
  // Online with no video yet (the ads SDK still starting, or the video still loading): the
  // overlay stays up while it loads, for at most the on-demand limit. The load that comes in
  // time is shown; after the limit the request is over and a later load waits for the next one.
  if (!initializeOnce)
    RequestConsentUpdate();
  else if (AdsSdkLoaded)
    RequestRewardedVideoAd();
  invoke(&AdsManager::CheckIfCanShowVideo, kOnDemandLimit);
}

void AdsManager::showRewardedNow() {
  cancelInvoke(&AdsManager::CheckIfCanShowVideo);
  // The request is served: a later load shows nothing by itself.
  CanShowRewarded = false;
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
