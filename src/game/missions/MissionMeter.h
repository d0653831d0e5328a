#pragma once
#include "engine/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

// A mission's meter on the HUD (the busted meter of a chase, the security meter of an escort):
// its fill image and the panel around it, shown while that mission is on. A fill below 0 is
// shown empty.
struct MissionMeter {
  engine::Ref<engine::Image> bar;
  engine::Ref<engine::SceneObject> panel;

  void set(float fill, engine::Color color) const;
  void setFill(float fill) const;
  void showPanel(bool shown) const;
};

}  // namespace game
