/*
 * Runs each ad interval in three stages: a silent count in `temp`, a countdown label, then the
 * interstitial request and a restart from zero. The interval is taken from the remote settings
 * once, at start, through usableAdTime, which keeps it longer than the countdown.
 */
#include "game/ads/GamePlayAdManager.h"

#include "game/ads/AdsManager.h"
#include "game/analytics/RemoteConfigScript.h"

namespace game {

namespace {
constexpr float kCountdownSeconds = 5;

void setLabel(const engine::Ref<engine::Text>& text, std::string value) {
  if (text && text->text != value) text->text = std::move(value);
}
}  // namespace

void GamePlayAdManager::onStart() {
  if (auto* ads = AdsManager::GetInstance(); ads && ads->remoteConfigScript)
    maxTime = float(usableAdTime(ads->remoteConfigScript->allConfigData.ad_time));
  setLabel(text, "");
}

void GamePlayAdManager::onUpdate() {
  if (!counting()) {
    setLabel(text, "");
    return;
  }
  temp += engine().time().deltaTime();
  AdsManager* ads = AdsManager::GetInstance();
  if (temp <= maxTime - kCountdownSeconds) return;
  if (temp <= maxTime) {
    const bool adComing = ads && ads->interstitialReady();
    // The cast drops the fraction: with maxTime 45 and temp 41.5 the label reads 3.
    setLabel(text, adComing ? "Ad Loading In " + std::to_string(int(maxTime - temp)) : "");
    return;
  }
  if (ads) ads->ShowInterstitialAd();
  temp = 0;
  setLabel(text, "");
}

}  // namespace game
