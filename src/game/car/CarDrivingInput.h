#pragma once
#include "engine/core/Engine.h"

namespace engine {
class Input;
}

namespace game {

class VehicleCamera;
class VehicleControl;

// Keyboard and gamepad driving. It binds the player's stored bindings into the engine's input
// as it is enabled, reads the input axes and buttons and drives through the chase camera's
// input operations, exactly as the on-screen pedals and buttons do, so every way of driving
// takes the same path. It writes only when what it reads changes, so an idle keyboard leaves
// the on-screen controls in charge. The siren, camera and reset keys act only while the
// on-screen controls (`touchControls`) are up, as their buttons can only be tapped then; the
// gear keys only on a car with a manual gearbox that the player drives.
//
// A key is all or nothing, so steering is shaped by speed: the lock shrinks so that full
// steering asks no more of the tyres than `cornerGrip`, and the wheel turns out more slowly
// the faster the car goes (it always comes back to centre quickly).
class CarDrivingInput : public engine::Component {
 public:
  float wheelBase = 2.7f;     // metres, front to back axle
  // Sideways acceleration (m/s^2) that full steering asks at speed: a little past what the
  // tyres give, so a held key takes a corner at the limit of grip.
  float cornerGrip = 16.0f;
  float minimumLock = 0.12f;  // of full steering, at any speed
  float steerOutRate = 4.0f;  // per second at rest; falls to a third of it at kSlowSteerSpeed
  float steerBackRate = 5.0f;  // per second toward centre
  static constexpr float kSlowSteerSpeed = 120.0f;  // speed units
  engine::Ref<engine::SceneObject> touchControls;

  // Full steering as a share of the car's own lock at `speed` (speed units); 1 when slow.
  float steeringLock(const VehicleControl& car) const;

  void onEnable() override;
  void onUpdate() override;

 private:
  float shapeSteering(float wanted, const VehicleControl* car, float dt);
  void pressButtons(const engine::Input& input, VehicleCamera& camera);

  float forward_ = 0;
  float back_ = 0;
  float steer_ = 0;
  float steerShaped_ = 0;
  bool handBrake_ = false;
  bool boost_ = false;
};

}  // namespace game
