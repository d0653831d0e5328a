/*
 * Turns the enable and disable callbacks into analytics events, so a panel logs again whenever it
 * is shown or hidden.
 */
#include "game/analytics/LogEvent.h"

#include "game/shell/AdsFront.h"

namespace game {

void LogEvent::onEnable() { logAnalyticsEvent("Appear_" + EventName); }
void LogEvent::onDisable() { logAnalyticsEvent("Disappear_" + EventName); }

void PanelOnOffEvents::onEnable() { logAnalyticsEvent(panelOnEvent); }
void PanelOnOffEvents::onDisable() {
  if (!panelOffEvent.empty()) logAnalyticsEvent(panelOffEvent);
}

}  // namespace game
