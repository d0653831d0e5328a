// Adaptive banners and medium rectangles: the start-up load chains, the banner rotation, and
// the show and hide operations. The two kinds never share the screen.
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRevenue.h"
#include "services/Services.h"

namespace game {

namespace {
// Seconds a banner stays up before the rotation hides it and moves on.
constexpr float kBannerTurn = 30.0f;
constexpr float kBannerGap = 0.3f;
constexpr float kMissingViewPause = 20.0f;
// The rotation is started, queried and stopped under this name. HideBannerAdsOnAppOpen stops it
// with the same text written out, so both must change together.
constexpr const char* kRotation = "ShowBanner";

// An index taken modulo a list's size; an empty list has no unit.
bool wrapIndex(int& index, std::size_t size) {
  if (size == 0) return false;
  // Adding the size before the second modulo brings a negative index into range: with three units,
  // -1 becomes 2 and 4 becomes 1. The 64-bit arithmetic keeps the sum from overflowing.
  index = int(((long long)index % (long long)size + (long long)size) % (long long)size);
  return true;
}
}  // namespace

void BannerAdReference::RequestBanner(AdsManager& ads, int index) {
  if (Banner) Banner->destroy();
  Banner = ads.services().ads().createBannerView(bannerID, services::AdFormat::Banner, services::BannerPosition::Bottom);
  // The chain holds the unit's index, not a reference to it, and looks the unit up when the posted
  // work runs, because the list may have changed by then.
  auto chain = [ads = engine::Ref<AdsManager>(&ads), index] {
    AdsManager::postTo(ads, [index](AdsManager& a) {
      if (index >= int(a.bannerReferences.size())) return;
      auto& unit = a.bannerReferences[index];
      // Success and failure both end here, so a unit that fails does not stall the ones after it.
      // The flag lets just the first result move the chain on; a later result of the same unit
      // would otherwise start another load.
      if (unit.loadedNextBanner) return;
      unit.loadedNextBanner = true;
      a.LoadNextBannerAd();
    });
  };
  // The handlers are set before load(), so no result can arrive without one.
  Banner->onLoaded = chain;
  Banner->onLoadFailed = [chain](const services::AdError&) { chain(); };
  Banner->onImpression = [ads = engine::Ref<AdsManager>(&ads)] {
    AdsManager::postTo(ads, [](AdsManager& a) { a.LogEvent("ad_impression_custom"); });
  };
  // The ad unit id is copied so that the revenue record names the unit this view was created for.
  Banner->onPaid = [ads = engine::Ref<AdsManager>(&ads), id = bannerID](const services::AdValue& value) {
    AdsManager::postTo(ads, [value, id](AdsManager& a) {
      a.services().attribution().logAdRevenue(adRevenueRecord(value, id, revenueLabels::kBanner));
    });
  };
  Banner->load();
  // A requested view stays hidden until ShowBanner gives it its turn.
  Banner->hide();
}

void RectBannerAdReference::RequestRectBanner(AdsManager& ads, int index, int position) {
  // At 1024 MB or less no view is created, so no callback follows and the rectangle chain stops
  // here. The show methods then find a null view and return.
  if (ads.systemMemory() <= 1024) return;
  if (RectBanner) RectBanner->destroy();
  RectBanner = ads.services().ads().createBannerView(
      rectBannerID, services::AdFormat::Rectangle,
      position == 0 ? services::BannerPosition::TopRight : services::BannerPosition::Center);
  // Rectangle load results already arrive on the main thread; they act at once.
  auto chain = [ref = engine::Ref<AdsManager>(&ads), index] {
    if (!ref) return;
    AdsManager& a = *ref;
    // kTemporary selects tempBanner, which lives outside the list. An index past the end gives
    // null, and the result is dropped.
    RectBannerAdReference* unit = index == kTemporary ? &a.tempBanner
                                  : index < int(a.rectBannerReference.size()) ? &a.rectBannerReference[index]
                                                                              : nullptr;
    if (!unit || unit->loadToNextRect) return;
    unit->loadToNextRect = true;
    // The temporary rectangle has its own flag, so its first result also moves the list's chain on
    // by one unit.
    a.LoadRectAdNext();
  };
  RectBanner->onLoaded = chain;
  RectBanner->onLoadFailed = [chain](const services::AdError&) { chain(); };
  RectBanner->onImpression = [ads = engine::Ref<AdsManager>(&ads)] {
    AdsManager::postTo(ads, [](AdsManager& a) { a.LogEvent("ad_impression_record"); });
  };
  RectBanner->onPaid = [ads = engine::Ref<AdsManager>(&ads), id = rectBannerID](const services::AdValue& value) {
    AdsManager::postTo(ads, [value, id](AdsManager& a) {
      a.services().attribution().logAdRevenue(adRevenueRecord(value, id, revenueLabels::kRectangle));
    });
  };
  RectBanner->load();
  RectBanner->hide();
}

// --- banners ---

void AdsManager::RequestBannerAd() { LoadNextBannerAd(); }

// Each call requests one unit, and that unit's first result calls back here. With two units, the
// first two calls load units 0 and 1, and the third finds the list used up and starts the
// rotation.
void AdsManager::LoadNextBannerAd() {
  if (_loadIndexBannerAD >= int(bannerReferences.size())) {
    ShowBannerAds();
    return;
  }
  const int index = _loadIndexBannerAD++;
  bannerReferences[index].RequestBanner(*this, index);
}

bool AdsManager::bannerRoutineRunning() const { return isRoutineRunning(kRotation); }

void AdsManager::ShowBannerAds() {
  record("ShowBannerAds");
  // A second rotation would fight over the same index, and a banner must not appear beside a
  // rectangle.
  if (bannerRoutineRunning() || _isBannerShowing) return;
  startRoutine(kRotation, ShowBanner());
}

engine::Routine AdsManager::ShowBanner() {
  // The condition is checked again before every turn: a rectangle coming up or an empty list ends
  // the routine.
  while (!_isBannerShowing && wrapIndex(_bannerLoadedIndex, bannerReferences.size())) {
    auto& unit = bannerReferences[_bannerLoadedIndex];
    if (unit.Banner) {
      unit.Banner->show();
      bannerShowing = true;
      co_await engine::wait(kBannerTurn);
      // The unit is looked up afresh because the list or the index may have changed during the
      // wait; the reference taken before it must not be used here.
      if (wrapIndex(_bannerLoadedIndex, bannerReferences.size()) && bannerReferences[_bannerLoadedIndex].Banner)
        bannerReferences[_bannerLoadedIndex].Banner->hide();
      bannerShowing = false;
    } else {
      // A missing view is requested, but the rotation still moves on after the pause, so the new
      // view appears when its turn comes round again.
      unit.RequestBanner(*this, _bannerLoadedIndex);
      co_await engine::wait(kMissingViewPause);
    }
    // The index may run past the end here; wrapIndex brings it back at the top of the loop, so
    // with three units 3 becomes 0.
    ++_bannerLoadedIndex;
    co_await engine::wait(kBannerGap);
  }
}

void AdsManager::HideadaptiveBanner() {
  // The routine has to stop first, or its next turn would bring a banner back. The index is kept,
  // so a later start resumes from the same unit.
  stopRoutine(kRotation);
  for (auto& unit : bannerReferences)
    if (unit.Banner) unit.Banner->hide();
  bannerShowing = false;
}

// --- rectangles ---

void AdsManager::RequestRectBannerAd() { LoadRectAdNext(); }

void AdsManager::LoadRectAdNext() {
  if (_loadIndexRectAD >= int(rectBannerReference.size())) return;
  const int index = _loadIndexRectAD++;
  rectBannerReference[index].RequestRectBanner(*this, index, 0);
}

void AdsManager::ShowRectBannerAd() {
  record("ShowRectBannerAd");
  // Before the SDK is ready the call shows no rectangle: it restarts the consent flow and clears
  // the banners.
  if (!initializeOnce) {
    RequestConsentUpdate();
    HideadaptiveBanner();
    return;
  }
  if (!iConnected) {
    HideadaptiveBanner();
    return;
  }
  if (_isBannerShowing || memorySize < 1000) return;
  if (!wrapIndex(_rectBannerLoadedIndex, rectBannerReference.size())) return;
  auto& unit = rectBannerReference[_rectBannerLoadedIndex];
  if (!unit.RectBanner) return;
  // Despite its name, this flag means that a rectangle is up; bannerShowing belongs to the
  // rotation. While it is set, ShowBannerAds does nothing.
  _isBannerShowing = true;
  unit.RectBanner->show();
  HideadaptiveBanner();
}

void AdsManager::HideRectBannerAd() {
  record("HideRectBannerAd");
  if (!_isBannerShowing) return;
  if (!wrapIndex(_rectBannerLoadedIndex, rectBannerReference.size())) return;
  auto& unit = rectBannerReference[_rectBannerLoadedIndex];
  if (!unit.RectBanner) return;
  // This must be cleared before ShowBannerAds below, which returns at once while it is set.
  _isBannerShowing = false;
  unit.RectBanner->hide();
  // The next show uses the next rectangle of the list.
  ++_rectBannerLoadedIndex;
  ShowBannerAds();
}

void AdsManager::RequestTempRectBanner() { tempBanner.RequestRectBanner(*this, RectBannerAdReference::kTemporary, 0); }

void AdsManager::ShowTempRectBanner() {
  if (!tempBanner.RectBanner) return;
  _isBannerShowing = true;
  HideadaptiveBanner();
  tempBanner.RectBanner->show();
}

void AdsManager::HideTempRectBanner() {
  if (tempBanner.RectBanner) {
    _isBannerShowing = false;
    tempBanner.RectBanner->hide();
    // Dropping the view makes further temporary shows do nothing until RequestTempRectBanner
    // creates another.
    tempBanner.RectBanner.reset();
  }
  // The banners are asked back even when there was no temporary rectangle; ShowBannerAds itself
  // refuses while one from the list is up.
  ShowBannerAds();
}

}  // namespace game
