#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "game/car/CarUIClass.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace game {

class VehicleControl;

// The play scenes' main camera: follows the car tagged "Player" from behind or from one of the
// car's fixed views, widens its field of view with speed, carries the on-screen driving
// controls into the car controller, resets a stuck car, switches the light bar and draws the
// car HUD.
class VehicleCamera : public engine::Component {
 public:
  static inline engine::Ref<VehicleCamera> instance;

  engine::Ref<engine::SceneObject> target;
  float smooth = 0.3f;
  float distance = 5;  // the player's option, read at the start
  float height = 1;
  float Angle = 20;
  std::vector<engine::Ref<engine::SceneObject>> cameraSwitchView;
  CarUIClass CarUI;
  float yVelocity = 0;
  float xVelocity = 0;
  int Switch = 0;  // 0: chase view; n: fixed view n
  int gearst = 0;
  float thisAngle = -150;  // tachometer needle
  float restTime = 0;      // seconds until the next reset is allowed
  engine::Ref<engine::Rigidbody> myRigidbody;
  engine::Ref<VehicleControl> carScript;
  engine::Ref<engine::Camera> _camera;
  int PLValue = 0;
  // The narrowest field of view, at rest (the player's option); it widens by 30 degrees with speed.
  float baseFieldOfView = 60;
  // The chase view keeps this far in front of walls and above the ground.
  static constexpr float kClearance = 0.35f;
  // Nearer than this to the roof the camera would be inside the car: it rises over it instead,
  // by up to kHighestRise degrees in steps of kRiseStep.
  static constexpr float kNearestDistance = 3.2f;
  static constexpr float kHighestRise = 70.0f;
  static constexpr float kRiseStep = 10.0f;

  // The tachometer needle's turn for an engine speed (the reading's stops included), and the
  // direction its arrow then points in, degrees counter-clockwise from pointing right.
  static float needleAngle(float rpm);
  static float needleIconAngle(float rpm) { return 90 - needleAngle(rpm); }

  void CarAccelForward(float amount);
  // The back pedal passes a negative amount.
  void CarAccelBack(float amount);
  void CarSteer(float amount);
  void CarHandBrake(bool HBrakeing);
  void CarShift(bool Shifting);
  void CameraSwitch();
  void PoliceLightSwitch();
  void RestCar();
  void _RestCar();
  void ShowCarUI();
  void DelayedCall();

  void exposeOperations(engine::OperationTable& ops) override;
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  void followChaseView(engine::SceneObject& car, float dt);
  // The point on the way from `pivot` to `wanted` that is clear of the world (not the car).
  engine::Vec3 clearOfWorld(const engine::SceneObject& car, engine::Vec3 pivot, engine::Vec3 wanted) const;
  void showGear(const VehicleControl& car);
};

}  // namespace game
