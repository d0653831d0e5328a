#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ads/AdUnits.h"
#include "game/ads/RewardCode.h"
#include "game/shell/AdsFront.h"
#include "game/shell/SingletonClass.h"

namespace services {
class Services;
}

namespace game {

class RemoteConfigScript;

// The one advertising and analytics front of the game, created in the splash scene and kept
// through every load. Callers reach it through GetInstance and never wait for a result: the
// consent flow, the ads SDK start, the unit loads and the rewarded payments all come later.
class AdsManager : public SingletonClass<AdsManager>, public AdsFront {
 public:
  // --- scene-set configuration ---
  std::vector<BannerAdReference> bannerReferences;
  std::vector<RectBannerAdReference> rectBannerReference;
  RectBannerAdReference tempBanner;
  std::vector<InterstitialReference> interstitialReferences;
  std::string rewardedVideoAdID;
  std::string appOpenId;
  bool isShowTestAds = false;
  bool showDebug = true;
  engine::Ref<engine::Canvas> AdLoading;
  engine::Ref<engine::GraphicRaycaster> AdLoadingGraphicRaycaster;
  engine::Ref<engine::SceneObject> noInternetConnectionNotification;
  engine::Ref<RemoteConfigScript> remoteConfigScript;

  // --- run-time state ---
  float memorySize = 0;
  float CheckintervalSdk = 5;
  float CheckintervalInternet = 20;
  bool iConnected = false;
  // The ads SDK has finished initialising. One manager lives for the whole run, so a member
  // outlives it as a static would.
  bool initializeOnce = false;
  bool AdsSdkLoaded = false;
  // Written by the analytics service's worker thread, read on the main thread.
  std::atomic<bool> AnalyticsInitialized{false};
  bool canShowAd = false;
  bool isShowingAd = false;
  bool canLoadScene = true;
  // Reward code (a `RewardCode`) of the next rewarded video, written with the ask.
  int Option = 0;

  // banners and rectangles
  int _loadIndexBannerAD = 0;
  int _bannerLoadedIndex = 0;
  int _loadIndexRectAD = 0;
  int _rectBannerLoadedIndex = 0;
  bool _isBannerShowing = false;
  bool bannerShowing = false;
  bool bannerRoutineRunning() const;
  // interstitials and the app-open ad
  int _loadIndex = 0;
  std::shared_ptr<services::FullScreenAd> AppOpenAd;
  // rewarded video
  std::shared_ptr<services::FullScreenAd> RewardBasedVideo;
  bool RewardedAdLoaded = false;
  bool CanShowRewarded = false;

  float checkintervaltimeSdk() const { return CheckintervalSdk; }
  void checkintervaltimeSdk(float v) { CheckintervalSdk = v; }
  float checkintervaltimeInternet() const { return CheckintervalInternet; }
  void checkintervaltimeInternet(float v) { CheckintervalInternet = v; }

  // --- the six entry points ---
  void ShowInterstitialAd() override;
  void ShowRectBannerAd();
  void HideRectBannerAd();
  void ShowBannerAds();
  void ShowRewardedVideoAd();
  void LogEvent(const std::string& name) override;
  // Asks for a rewarded video paying `reward`, and logs `event` (none when empty) for the offer.
  void AskRewardedVideo(RewardCode reward, const std::string& event);
  // Pays the reward of a watched video by `Option`, through the payer registered for it if that
  // is still there.
  void Reward();

  // --- core ---
  void RequestConsentUpdate();
  void OnConsentInfoUpdated(std::optional<std::string> error);
  void LoadSceneRaiseEvent();
  void HideLoadingAdPanel();
  void CloadAdLoading();
  void ShowLoadingAdPanel();
  // The no-internet notice's close button: the notice goes, and the overlay left under it.
  void CloseNoInternetNotification();

  // --- banners and rectangles ---
  void RequestBannerAd();
  void LoadNextBannerAd();
  void HideadaptiveBanner();
  void RequestRectBannerAd();
  void LoadRectAdNext();
  void RequestTempRectBanner();
  void ShowTempRectBanner();
  void HideTempRectBanner();

  // --- interstitials and the app-open ad ---
  void RequestInterstitialAd();
  void LoadNextAd();
  void ShowIntersAd();
  void RequestOpenAD();
  void ShowOpenAppAd();
  void HideBannerAdsOnAppOpen();
  void ShowBannerAdsOnAppOpenClose();

  // --- rewarded video ---
  void RequestRewardedVideoAd();
  void CheckIfCanShowVideo();
  void UserRewardEarnedCallback();

  // --- analytics ---
  void AnalyticsInitialization();
  void InitializedMessagingTokens();

  // --- what the game asked of it, in order (automation and QA read these) ---
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::string>& loggedEvents() const { return loggedEvents_; }

  services::Services& services() const;
  // Posts work to the ads SDK's main-thread dispatch: it runs during the next frame, and not
  // at all once this manager has gone.
  void post(std::function<void(AdsManager&)> work);
  static void postTo(const engine::Ref<AdsManager>& ads, std::function<void(AdsManager&)> work) {
    if (ads) ads->post(std::move(work));
  }

  void onStart() override;
  void onAppPause(bool paused) override;
  void exposeOperations(engine::OperationTable& ops) override;

 protected:
  void onSingletonCreate() override;

 private:
  friend struct BannerAdReference;
  friend struct RectBannerAdReference;
  friend struct InterstitialReference;

  void record(const char* call);
  void applyTestAdIds();
  void trimInterstitialsByMemory();
  void startInternetPoll(float seconds);
  engine::Routine CheckInternet(float checktime);
  engine::Routine IntializeAdsSdk();
  engine::Routine InitializeAds();
  engine::Routine ShowBanner();
  engine::Routine ShowInterstitialCo();
  engine::Routine ShowRewardedAd();
  void startSdkRoutine();
  void holdTimeForConsent();
  void releaseConsentHold();
  void showRewardedNow();
  bool reachable() const;
  int systemMemory() const;
  void logError(const std::string& line);

  std::vector<std::string> calls_;
  std::vector<std::string> loggedEvents_;
  // The time scale that was there when the consent flow slowed the game; given back when the
  // flow ends, however it ends.
  std::optional<float> scaleBeforeConsent_;
  bool sdkInitialising_ = false;
  bool analyticsCheckInFlight_ = false;
  std::uint64_t bannerRoutine_ = 0;
};

}  // namespace game
