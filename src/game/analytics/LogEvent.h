#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace game {

// On a panel: "Appear_<EventName>" when it is shown, "Disappear_<EventName>" when it is
// hidden or its scene unloads.
class LogEvent : public engine::Component {
 public:
  std::string EventName;
  void onEnable() override;
  void onDisable() override;
};

// On a panel: `panelOnEvent` when it is shown, `panelOffEvent` (if set) when it is hidden.
class PanelOnOffEvents : public engine::Component {
 public:
  std::string panelOnEvent;
  std::string panelOffEvent;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
