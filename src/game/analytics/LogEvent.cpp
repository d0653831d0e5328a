#include "game/analytics/LogEvent.h"

#include "game/ads/AdsManager.h"

namespace game {

namespace {
void send(const std::string& name) {
  if (auto* ads = AdsManager::GetInstance()) ads->LogEvent(name);
}
}  // namespace

void LogEvent::onEnable() { send("Appear_" + EventName); }
void LogEvent::onDisable() { send("Disappear_" + EventName); }

void PanelOnOffEvents::onEnable() { send(panelOnEvent); }
void PanelOnOffEvents::onDisable() {
  if (!panelOffEvent.empty()) send(panelOffEvent);
}

}  // namespace game
