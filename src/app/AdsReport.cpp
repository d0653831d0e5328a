/*
 * Builds JSON snapshots of two things the services module keeps: the analytics events and the
 * state of the ads. Both functions look the module up on the engine at each call and hold nothing
 * between calls. When the engine has no such module, the events come back as an empty array and
 * the ads as null.
 */
#include "app/AdsReport.h"

#include "game/ads/AdsManager.h"
#include "services/Services.h"

namespace app {

using nlohmann::json;

json analyticsEventsJson(engine::Engine& engine) {
  json out = json::array();
  if (auto* s = engine.module<services::Services>())
    for (auto& e : s->analytics().sent()) out.push_back(e.name);
  return out;
}

json adsJson(engine::Engine& engine) {
  auto* s = engine.module<services::Services>();
  if (!s) return nullptr;
  json shown = json::array(), onScreen = json::array();
  for (auto& i : s->ads().impressions()) shown.push_back(i);
  for (auto& v : s->ads().inlineAdsOnScreen())
    onScreen.push_back(std::string(services::formatName(v->format())) + " " + v->unitId());
  if (auto p = s->ads().presentation()) onScreen.push_back(std::string(services::formatName(p->format)) + " " + p->unitId);
  auto* ads = game::AdsManager::GetInstance();
  // Each pointer is tested before it is followed, so a missing manager or notice object reports
  // false instead of failing.
  const bool overlay = ads && ads->AdLoading && ads->AdLoading->enabled();
  const bool notice = ads && ads->noInternetConnectionNotification && ads->noInternetConnectionNotification->activeSelf();
  return {{"shown", shown},
          {"onScreen", onScreen},
          {"loadingOverlay", overlay},
          {"noInternetNotice", notice},
          {"consentForm", s->consent().formVisible()}};
}

}  // namespace app
