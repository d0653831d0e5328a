// Interstitials at the game's breaks, behind the loading overlay, and the app-open ad shown
// when the player comes back to the app.
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRevenue.h"
#include "services/Services.h"

namespace game {

namespace {
constexpr float kShowDelay = 1.25f;
// Seconds the overlay stays after the show call. With the delay before it, the overlay lasts at
// most 3.75 seconds by this routine.
constexpr float kOverlayAfterShow = 2.5f;
}  // namespace

// A unit is ready while it holds an ad that has not been spent and the last connectivity poll
// found a connection.
bool InterstitialReference::ready(const AdsManager& ads) const {
  return InterstitialAd && isInterstitialLoaded && ads.iConnected;
}

void InterstitialReference::RequestInterstitialAd(AdsManager& ads, int index) {
  if (InterstitialAd) InterstitialAd->destroy();
  InterstitialAd.reset();
  isInterstitialLoaded = false;
  // Each request gets a new number. If request 1 is still loading when request 2 starts, the late
  // result of 1 no longer matches and is dropped, so it cannot replace the newer ad.
  const std::uint64_t serial = ++requestSerial;
  ads.services().ads().loadFullScreen(
      services::AdFormat::Interstitial, interstitialId,
      [ref = engine::Ref<AdsManager>(&ads), index, serial](std::shared_ptr<services::FullScreenAd> ad,
                                                            const services::AdError* error) {
        if (!ref || index >= int(ref->interstitialReferences.size())) return;
        AdsManager& a = *ref;
        InterstitialReference& unit = a.interstitialReferences[index];
        if (unit.requestSerial != serial) return;  // a newer request has taken over
        unit.isInterstitialLoaded = ad && !error;
        // The first result of a unit, good or bad, starts the next unit's load. Reloads after a
        // close find the flag set and leave the chain alone.
        if (!unit._loadNextOnce) {
          unit._loadNextOnce = true;
          a.LoadNextAd();
        }
        if (!unit.isInterstitialLoaded) return;
        unit.InterstitialAd = ad;
        // The handlers capture the manager and the index, not the ad: an ad holding a shared
        // pointer to itself through its own handlers would not be freed.
        ad->onClosed = [ref, index] {
          AdsManager::postTo(ref, [index](AdsManager& m) {
            m.HideLoadingAdPanel();
            if (index >= int(m.interstitialReferences.size())) return;
            m.interstitialReferences[index].isInterstitialLoaded = false;
            // A closed ad is replaced right away, so the unit can be ready for the next break.
            m.interstitialReferences[index].RequestInterstitialAd(m, index);
          });
        };
        ad->onFailedToShow = [ref, index](const services::AdError&) {
          AdsManager::postTo(ref, [index](AdsManager& m) {
            m.HideLoadingAdPanel();
            // No reload starts here. A later ShowInterstitialAd that reaches this unit finds it
            // not ready and requests it again.
            if (index < int(m.interstitialReferences.size())) m.interstitialReferences[index].isInterstitialLoaded = false;
          });
        };
        ad->onImpression = [ref] { AdsManager::postTo(ref, [](AdsManager& m) { m.LogEvent("ad_impression_custom"); }); };
        ad->onPaid = [ref, id = unit.interstitialId](const services::AdValue& value) {
          AdsManager::postTo(ref, [value, id](AdsManager& m) {
            m.services().attribution().logAdRevenue(adRevenueRecord(value, id, revenueLabels::kInterstitial));
          });
        };
      });
}

void AdsManager::RequestInterstitialAd() { LoadNextAd(); }

// The index moves before the request, so each unit is taken once by the chain. Past the last unit
// the call does nothing.
void AdsManager::LoadNextAd() {
  if (_loadIndex >= int(interstitialReferences.size())) return;
  const int index = _loadIndex++;
  interstitialReferences[index].RequestInterstitialAd(*this, index);
}

// Answers whether an interstitial could be shown, without starting a load or a consent request. It
// also asks the device for its connection now, where ShowInterstitialAd relies on the polled
// iConnected.
bool AdsManager::interstitialReady() const {
  if (memorySize <= 1024 || !iConnected || !reachable() || !initializeOnce) return false;
  if (services().ads().interstitialCapLeft() > 0) return false;
  for (const auto& unit : interstitialReferences)
    if (unit.ready(*this)) return true;
  return false;
}

void AdsManager::ShowInterstitialAd() {
  record("ShowInterstitialAd");
  if (memorySize <= 1024 || !iConnected) return;
  if (!initializeOnce) {
    RequestConsentUpdate();
    return;
  }
  // One interstitial at a time, and none the network's frequency cap would refuse: a break that
  // comes too soon after the last full-screen ad shows nothing, not even the loading overlay.
  if (interstitialDue_ || services().ads().interstitialCapLeft() > 0) return;
  // The first ready unit is shown, and unready units before it are requested on the way. With unit
  // 0 spent and unit 1 ready, 0 reloads while 1 is shown. If none is ready, all are requested and
  // this break shows nothing.
  for (int i = 0; i < int(interstitialReferences.size()); ++i) {
    auto& unit = interstitialReferences[i];
    if (unit.ready(*this)) {
      ShowLoadingAdPanel();
      startRoutine(ShowInterstitialCo());
      return;
    }
    if (!AdsSdkLoaded) return;
    unit.RequestInterstitialAd(*this, i);
  }
}

engine::Routine AdsManager::ShowInterstitialCo() {
  // While this is set, ShowInterstitialAd returns early, so a second break during the delay cannot
  // start another show.
  interstitialDue_ = true;
  // The waits run on real time, so a slowed or paused game does not stretch the overlay.
  co_await engine::waitRealtime(kShowDelay);
  interstitialDue_ = false;
  ShowIntersAd();
  co_await engine::waitRealtime(kOverlayAfterShow);
  // The overlay is taken down even if no ad was shown and no close callback came. If a callback
  // has hidden it already, this does nothing.
  CloadAdLoading();
}

void AdsManager::ShowIntersAd() {
  if (memorySize <= 1024) return;
  for (auto& unit : interstitialReferences) {
    // Readiness is checked again because the connection or the ad may have gone during the delay.
    if (!unit.ready(*this)) continue;
    // Clearing this keeps the resume that follows the interstitial from showing an app-open ad;
    // onAppPause then sets it again.
    canShowAd = false;
    // A shown ad is spent: two requests in one frame must not show it twice.
    unit.isInterstitialLoaded = false;
    unit.InterstitialAd->show();
    return;
  }
}

// --- app-open ad ---

void AdsManager::RequestOpenAD() {
  services().ads().loadFullScreen(
      services::AdFormat::AppOpen, appOpenId,
      [ref = engine::Ref<AdsManager>(this)](std::shared_ptr<services::FullScreenAd> ad, const services::AdError* error) {
        if (!ref) return;
        // A failed load is logged and not retried from here.
        if (error || !ad) {
          ref->logError("app-open ad failed to load: " + (error ? error->message : std::string("no ad")));
          return;
        }
        ref->AppOpenAd = ad;
        ad->onOpened = [ref] { AdsManager::postTo(ref, [](AdsManager& m) { m.isShowingAd = true; }); };
        ad->onClosed = [ref] {
          AdsManager::postTo(ref, [](AdsManager& m) {
            // The used ad is dropped before the next is requested, so ShowOpenAppAd finds null
            // until the new one has loaded.
            m.AppOpenAd.reset();
            m.isShowingAd = false;
            m.RequestOpenAD();
            m.ShowBannerAdsOnAppOpenClose();
          });
        };
        ad->onFailedToShow = [ref](const services::AdError&) {
          AdsManager::postTo(ref, [](AdsManager& m) {
            m.AppOpenAd.reset();
            m.RequestOpenAD();
            // The banners were hidden before the show was tried, so a failed show must bring them
            // back too.
            m.ShowBannerAdsOnAppOpenClose();
          });
        };
        ad->onImpression = [ref] { AdsManager::postTo(ref, [](AdsManager& m) { m.LogEvent("ad_impression_custom"); }); };
        ad->onPaid = [ref](const services::AdValue& value) {
          AdsManager::postTo(ref, [value](AdsManager& m) {
            m.services().attribution().logAdRevenue(adRevenueRecord(value, m.appOpenId, revenueLabels::kAppOpen));
          });
        };
      });
}

void AdsManager::ShowOpenAppAd() {
  if (memorySize <= 1100) return;
  if (!initializeOnce) {
    RequestConsentUpdate();
    return;
  }
  if (isShowingAd || !AppOpenAd || !iConnected) return;
  // The banners go first; the ad's closed and failed-to-show handlers restore them.
  HideBannerAdsOnAppOpen();
  AppOpenAd->show();
}

// This does not go through HideadaptiveBanner, because that clears bannerShowing, which
// ShowBannerAdsOnAppOpenClose reads to decide whether the rotation returns.
void AdsManager::HideBannerAdsOnAppOpen() {
  stopRoutine("ShowBanner");
  for (auto& unit : bannerReferences)
    if (unit.Banner) unit.Banner->hide();
  if (tempBanner.RectBanner) {
    tempBanner.RectBanner->hide();
    tempBanner.RectBanner.reset();
    _isBannerShowing = false;
    // The temporary rectangle is gone for good, so the flag is set to let the banner rotation take
    // its place once the app-open ad closes.
    bannerShowing = true;
  } else if (_isBannerShowing && !rectBannerReference.empty()) {
    // The empty list was ruled out in the condition above, so the modulo cannot divide by zero.
    _rectBannerLoadedIndex %= int(rectBannerReference.size());
    if (auto& view = rectBannerReference[_rectBannerLoadedIndex].RectBanner) {
      view->hide();
      ++_rectBannerLoadedIndex;
    }
  }
}

void AdsManager::ShowBannerAdsOnAppOpenClose() {
  // The flag still holds its value from before the ad, so the rotation restarts if a banner was up
  // or a temporary rectangle was dropped. It resumes with the same unit.
  if (bannerShowing) ShowBannerAds();
  if (_isBannerShowing) ShowRectBannerAd();
}

}  // namespace game
