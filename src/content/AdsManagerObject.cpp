/*
 * Creates the ads manager object with showDebug on; callers take care to make only one.
 */
#include "content/Scenes.h"
#include "game/ads/AdsManager.h"

namespace content {

void createAdsManager(engine::Scene& scene) {
  auto& ads = scene.createObject("AdsManager").addComponent<game::AdsManager>();
  ads.showDebug = true;
}

}  // namespace content
