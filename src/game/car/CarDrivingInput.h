#pragma once
#include "engine/core/Engine.h"

namespace game {

// Keyboard and gamepad driving. It reads the input axes and buttons and drives through the
// chase camera's input operations, exactly as the on-screen pedals do, so every way of driving
// takes the same path. It writes only when what it reads changes, so an idle keyboard leaves
// the on-screen controls in charge.
class CarDrivingInput : public engine::Component {
 public:
  void onUpdate() override;

 private:
  float forward_ = 0;
  float back_ = 0;
  float steer_ = 0;
  bool handBrake_ = false;
  bool boost_ = false;
};

}  // namespace game
