/*
 * Carries the ad system from creation to its first loads and keeps the state that the show methods
 * check. Creation reads the memory size and trims the interstitial list; the start launches the
 * connectivity poll, which maintains iConnected, and the consent flow. A usable consent answer
 * leads through startSdkRoutine to the SDK's initialisation and then to InitializeAds, which
 * requests the ad kinds one after another. The consent flow slows the game's time, so its outcomes
 * must end in releaseConsentHold. The loading overlay, the move from splash to menu and the resume
 * handling are here as well.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Operations.h"
#include "game/shell/ModeId.h"
#include "game/shell/ServiceFailureLog.h"
#include "services/Services.h"

namespace game {

namespace {
// While the consent form may be up the game stands nearly still.
constexpr float kConsentTimeScale = 0.0001f;
}  // namespace

services::Services& AdsManager::services() const { return services::Services::of(engine()); }

// The work is run later by the clock service, so the manager is checked again at that moment and
// the work is dropped if it has gone.
void AdsManager::post(std::function<void(AdsManager&)> work) {
  services().clock().post([self = engine::Ref<AdsManager>(this), work = std::move(work)] {
    if (self) work(*self);
  });
}

bool AdsManager::reachable() const { return engine().device().reachability() != engine::Reachability::NotReachable; }

int AdsManager::systemMemory() const { return engine().device().systemMemoryMB(); }

void AdsManager::logError(const std::string& line) { logServiceFailure(engine(), "ads: " + line); }

void AdsManager::record(const char* call) {
  calls_.emplace_back(call);
  engine().log().debug(std::string("ads: ") + call);
}

// The order matters: test ids must be in place before any load, and memorySize must be set before
// the trimming that reads it.
void AdsManager::onSingletonCreate() {
  AdsFront::claim(*this);
  engine().device().setTargetFrameRate(60);
  if (isShowTestAds) applyTestAdIds();
  engine().log().setDebugEnabled(showDebug);
  CheckintervalInternet = 20;
  CheckintervalSdk = 5;
  memorySize = float(systemMemory());
  trimInterstitialsByMemory();
}

void AdsManager::applyTestAdIds() {
  using services::testUnitId;
  using services::AdFormat;
  for (auto& b : bannerReferences) b.bannerID = testUnitId(AdFormat::Banner);
  // The rectangles run on the banner test unit too.
  for (auto& r : rectBannerReference) r.rectBannerID = testUnitId(AdFormat::Banner);
  tempBanner.rectBannerID = testUnitId(AdFormat::Banner);
  for (auto& i : interstitialReferences) i.interstitialId = testUnitId(AdFormat::Interstitial);
  rewardedVideoAdID = testUnitId(AdFormat::Rewarded);
  appOpenId = testUnitId(AdFormat::AppOpen);
}

// Removes at most one interstitial unit, chosen by memory. At 2048 MB a list of three loses its
// second unit, at 3000 MB its first, and above 3072 MB it stays whole. An index beyond the list
// removes nothing.
void AdsManager::trimInterstitialsByMemory() {
  int remove = -1;
  if (memorySize <= 1024) remove = 0;
  else if (memorySize <= 2048) remove = 1;
  else if (memorySize <= 3072) remove = 0;
  if (remove >= 0 && remove < int(interstitialReferences.size()))
    interstitialReferences.erase(interstitialReferences.begin() + remove);
}

void AdsManager::onStart() {
  startInternetPoll(CheckintervalInternet);
  if (reachable()) RequestConsentUpdate();
  // The poll gives its first answer after about 20 seconds, so iConnected is normally still false
  // here and the menu is scheduled without waiting for ads.
  if (!iConnected) invoke(&AdsManager::LoadSceneRaiseEvent, 10.0f);
}

// --- connectivity poll ---

void AdsManager::startInternetPoll(float seconds) {
  // Stopping the old poll keeps a single one running and lets the new interval begin at once.
  stopRoutine("CheckInternet");
  startRoutine("CheckInternet", CheckInternet(seconds));
}

engine::Routine AdsManager::CheckInternet(float checktime) {
  while (true) {
    // The wait comes before the check, so a change of connection is noticed late: up to about 20
    // seconds while online, 10 while offline.
    co_await engine::wait(checktime);
    co_await engine::wait(0.2f);
    if (reachable()) {
      iConnected = true;
      CheckintervalInternet = 20;
    } else {
      CheckintervalInternet = 10;
      iConnected = false;
    }
    checktime = CheckintervalInternet;
  }
}

// --- consent ---

void AdsManager::RequestConsentUpdate() {
  services().consent().requestInfoUpdate(false, [self = engine::Ref<AdsManager>(this)](std::optional<std::string> e) {
    if (self) self->OnConsentInfoUpdated(std::move(e));
  });
}

void AdsManager::holdTimeForConsent() {
  // The scale is stored by the first hold alone. A second answer during the hold would otherwise
  // store 0.0001 as the scale to restore, and the game would stay nearly still.
  if (!scaleBeforeConsent_) scaleBeforeConsent_ = engine().time().timeScale();
  engine().time().setTimeScale(kConsentTimeScale);
}

void AdsManager::releaseConsentHold() {
  if (!scaleBeforeConsent_) return;
  engine().time().setTimeScale(*scaleBeforeConsent_);
  // Emptying the stored value makes a repeated release harmless and lets the next hold record the
  // scale afresh.
  scaleBeforeConsent_.reset();
}

void AdsManager::OnConsentInfoUpdated(std::optional<std::string> error) {
  if (error) {
    logError(*error);
    // An earlier answer may still be holding the time when this error arrives.
    releaseConsentHold();
    return;
  }
  holdTimeForConsent();
  auto& consent = services().consent();
  consent.loadAndShowFormIfRequired([self = engine::Ref<AdsManager>(this)](std::optional<std::string> formError) {
    if (!self) return;
    if (formError) {
      self->logError(*formError);
      self->releaseConsentHold();
    } else if (self->services().consent().canRequestAds()) {
      // The hold is released by startSdkRoutine or by the routine it starts, so this branch does
      // not release it.
      self->startSdkRoutine();
    } else {
      self->releaseConsentHold();
    }
  });
  // Where consent is not required the start does not wait for the form's callback. If that
  // callback asks for the start as well, startSdkRoutine drops the second request while the first
  // is running.
  if (consent.status() == services::ConsentStatus::NotRequired) startSdkRoutine();
}

void AdsManager::startSdkRoutine() {
  // Two consent answers at once start one SDK routine, not two request cascades; the time the
  // later answer held comes back all the same.
  if (isRoutineRunning("IntializeAdsSdk")) {
    releaseConsentHold();
    return;
  }
  startRoutine("IntializeAdsSdk", IntializeAdsSdk());
}

engine::Routine AdsManager::IntializeAdsSdk() {
  // The scale the consent flow found comes back: 1 in the splash, a paused level stays paused.
  releaseConsentHold();
  co_await engine::wait(CheckintervalSdk);
  // The scene is read after the wait, because the player may have left the splash meanwhile.
  const bool onSplash = engine().scenes().activeScene() && engine().scenes().activeScene()->buildIndex() == scenes::kSplash;
  if (!initializeOnce && reachable()) {
    // Consent still outstanding sends the flow back to its beginning; the SDK is not initialised
    // on this pass.
    if (services().consent().status() == services::ConsentStatus::Required) {
      RequestConsentUpdate();
    } else if (!sdkInitialising_) {
      // Set before the call, so that another pass through this routine cannot initialise the SDK
      // again while the first answer is pending.
      sdkInitialising_ = true;
      services().ads().initialize([self = engine::Ref<AdsManager>(this)] {
        // A repeated completion callback is ignored, so the load cascade starts once.
        if (!self || self->initializeOnce) return;
        self->initializeOnce = true;
        self->startRoutine("InitializeAds", self->InitializeAds());
      });
    }
    if (onSplash) invoke(&AdsManager::LoadSceneRaiseEvent, 10.0f);
  } else if (!reachable()) {
    CheckintervalSdk = 5;
    CheckintervalInternet = 20;
    iConnected = false;
    startInternetPoll(20);
    RequestConsentUpdate();
    if (onSplash) invoke(&AdsManager::LoadSceneRaiseEvent, 7.0f);
  }
}

engine::Routine AdsManager::InitializeAds() {
  // No ad is requested until the device is reachable; the check repeats every 2 seconds.
  while (!reachable()) {
    CheckintervalSdk = 5;
    CheckintervalInternet = 10;
    iConnected = false;
    startInternetPoll(10);
    co_await engine::wait(2.0f);
  }
  AnalyticsInitialization();
  // From here on ShowInterstitialAd and the rewarded path may start loads themselves, so this is
  // set before the first request is posted.
  AdsSdkLoaded = true;
  // The loads are spread out instead of falling into one frame: app-open at once, banners after
  // 0.5 seconds, rectangles after 1, interstitials after 1.5 and the rewarded video after 2.
  post([](AdsManager& a) { a.RequestOpenAD(); });
  co_await engine::wait(0.5f);
  post([](AdsManager& a) { a.RequestBannerAd(); });
  co_await engine::wait(0.5f);
  post([](AdsManager& a) { a.RequestRectBannerAd(); });
  // The temporary rectangle is requested just while the settings hold no "PrivacyPolicy" key.
  if (!engine().settings().hasKey("PrivacyPolicy")) post([](AdsManager& a) { a.RequestTempRectBanner(); });
  co_await engine::wait(0.5f);
  post([](AdsManager& a) { a.RequestInterstitialAd(); });
  co_await engine::wait(0.5f);
  post([](AdsManager& a) { a.RequestRewardedVideoAd(); });
}

// --- first-run switch, overlay, pause ---

void AdsManager::LoadSceneRaiseEvent() {
  auto* active = engine().scenes().activeScene();
  // Several delayed calls may be pending at once. The first one on the splash loads the menu and
  // clears canLoadScene; the rest do nothing.
  if (!canLoadScene || !active || active->buildIndex() != scenes::kSplash) return;
  engine().scenes().loadSceneAsync(scenes::kMenu);
  canLoadScene = false;
}

void AdsManager::ShowLoadingAdPanel() {
  if (AdLoading) AdLoading->setEnabled(true);
  if (AdLoadingGraphicRaycaster) AdLoadingGraphicRaycaster->setEnabled(true);
}

void AdsManager::HideLoadingAdPanel() {
  // The ad callbacks and the timed close may both call this, in either order; the later call finds
  // the overlay hidden and returns.
  if (!AdLoading || !AdLoading->enabled()) return;
  AdLoading->setEnabled(false);
  if (AdLoadingGraphicRaycaster) AdLoadingGraphicRaycaster->setEnabled(false);
}

void AdsManager::CloadAdLoading() { HideLoadingAdPanel(); }

void AdsManager::CloseNoInternetNotification() {
  if (noInternetConnectionNotification) noInternetConnectionNotification->setActive(false);
  HideLoadingAdPanel();
}

void AdsManager::onAppPause(bool paused) {
  if (paused) return;
  // The flag starts false, so the first resume just sets it and a later one may show the app-open
  // ad. Shows of other full-screen ads clear it, which makes the resume after them pass without an
  // ad.
  if (canShowAd && iConnected) ShowOpenAppAd();
  else canShowAd = true;
}

// The lambdas hold a plain this, so the operations are valid only while this manager lives.
void AdsManager::exposeOperations(engine::OperationTable& ops) {
  ops.add("ShowInterstitialAd", std::function<void()>([this] { ShowInterstitialAd(); }));
  ops.add("ShowRectBannerAd", std::function<void()>([this] { ShowRectBannerAd(); }));
  ops.add("HideRectBannerAd", std::function<void()>([this] { HideRectBannerAd(); }));
  ops.add("ShowBannerAds", std::function<void()>([this] { ShowBannerAds(); }));
  ops.add("ShowRewardedVideoAd", std::function<void()>([this] { ShowRewardedVideoAd(); }));
  ops.add("Reward", std::function<void()>([this] { Reward(); }));
  ops.add("LogEvent", std::function<void(std::string)>([this](std::string n) { LogEvent(n); }));
  ops.add("ShowTempRectBanner", std::function<void()>([this] { ShowTempRectBanner(); }));
  ops.add("HideTempRectBanner", std::function<void()>([this] { HideTempRectBanner(); }));
  ops.add("HideLoadingAdPanel", std::function<void()>([this] { HideLoadingAdPanel(); }));
  ops.add("CloseNoInternetNotification", std::function<void()>([this] { CloseNoInternetNotification(); }));
  // Reward() pays by this code, so it has to be set before the video it belongs to is asked for.
  ops.add("Option", std::function<void(int)>([this](int code) { Option = code; }));
}

}  // namespace game
