#include "game/ads/GamePlayAdManager.h"

#include "game/ads/AdsManager.h"
#include "game/analytics/RemoteConfigScript.h"

namespace game {

namespace {
constexpr float kCountdownSeconds = 5;

void setLabel(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}
}  // namespace

void GamePlayAdManager::onStart() {
  if (auto* ads = AdsManager::GetInstance(); ads && ads->remoteConfigScript)
    maxTime = float(usableAdTime(ads->remoteConfigScript->allConfigData.ad_time));
  setLabel(text, "");
}

void GamePlayAdManager::onUpdate() {
  temp += engine().time().deltaTime();
  if (temp <= maxTime - kCountdownSeconds) return;
  setLabel(text, "Ad Loading In " + std::to_string(int(maxTime - temp)));
  if (temp <= maxTime) return;
  if (auto* ads = AdsManager::GetInstance()) ads->ShowInterstitialAd();
  temp = 0;
  setLabel(text, "");
}

}  // namespace game
