#include "game/ads/AdsManager.h"

#include "engine/core/Operations.h"

namespace game {

void AdsManager::onSingletonCreate() {
  engine().device().setTargetFrameRate(60);
  engine().log().setDebugEnabled(showDebug);
}

void AdsManager::record(const char* call) {
  calls_.emplace_back(call);
  engine().log().debug(std::string("ads: ") + call);
}

void AdsManager::ShowInterstitialAd() { record("ShowInterstitialAd"); }
void AdsManager::ShowRectBannerAd() { record("ShowRectBannerAd"); }
void AdsManager::HideRectBannerAd() { record("HideRectBannerAd"); }
void AdsManager::ShowBannerAds() { record("ShowBannerAds"); }
void AdsManager::ShowRewardedVideoAd() { record("ShowRewardedVideoAd"); }

void AdsManager::LogEvent(const std::string& name) {
  calls_.emplace_back("LogEvent");
  loggedEvents_.push_back(name);
  engine().log().debug("analytics event: " + name);
}

void AdsManager::exposeOperations(engine::OperationTable& ops) {
  ops.add("ShowInterstitialAd", std::function<void()>([this] { ShowInterstitialAd(); }));
  ops.add("ShowRewardedVideoAd", std::function<void()>([this] { ShowRewardedVideoAd(); }));
  ops.add("Reward", std::function<void()>([this] { Reward(); }));
  ops.add("LogEvent", std::function<void(std::string)>([this](std::string n) { LogEvent(n); }));
}

}  // namespace game
