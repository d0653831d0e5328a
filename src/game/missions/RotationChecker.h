#pragma once
#include "engine/core/Engine.h"

namespace game {

// Sits on a child of a car near its floor and rights the car when it has nothing beneath
// it: every physics step, when a 1 m ray along the child's own down direction finds nothing,
// the car's roll is cleared (its pitch and heading stay). A car on its side or roof, or in the
// air, is rolled level until the ray finds ground again.
class RotationChecker : public engine::Component {
 public:
  static constexpr float kProbeLength = 1.0f;

  engine::Ref<engine::SceneObject> _objectToRotate;  // the car: this object's parent

  void onCreate() override;
  void onFixedUpdate() override;
};

}  // namespace game
