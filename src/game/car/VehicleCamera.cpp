/*
 * Poses the camera from the player's car in `onUpdate`, then copies the car's state to the HUD in
 * `onLateUpdate`. The car is found by tag, and its controller, `carScript`, is the link both ways:
 * the driving calls write pedals and steering into it, and the HUD reads speed, gear and engine
 * speed out of it. `Switch` picks between a fixed view and the chase view, which searches for an
 * angle with enough room behind the car. `restTime` is set by a reset and counted down each frame,
 * which spaces the resets.
 */
#include "game/car/VehicleCamera.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Operations.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/car/CarRecovery.h"
#include "game/car/PoliceLights.h"
#include "game/car/VehicleControl.h"
#include "game/car/WallClipDetect.h"
#include "game/shell/AdsFront.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace game {

using engine::Vec3;

namespace {

// Restates the target as `current` plus the shorter turn, so the damping never goes the long way
// round: from 350 to 10 it aims at 370, a turn of 20 degrees, not -340.
float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  return engine::smoothDamp(current, current + engine::deltaAngle(current, target), velocity, smoothTime, dt);
}

// Normalised linear interpolation along the shorter way round.
engine::Quat nlerp(engine::Quat from, engine::Quat to, float t) {
  // Callers pass a rate times the frame time, which exceeds 1 on a long frame and would overshoot
  // the target.
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; a negative dot product means this sign
  // would take the longer way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

const char* respawnEvent() {
  switch (ModeSelected) {
    case ModeId::ArcadeMode: return "Respawn_Btn_Pressed_In_ArcadeMode";
    case ModeId::OpenWorld: return "Respawn_Btn_Pressed_In_OpenWorldMode";
    case ModeId::StoryMode: break;
  }
  return "Respawn_Btn_Pressed_In_StoryMode";
}

}  // namespace

void VehicleCamera::onCreate() { instance = this; }

void VehicleCamera::onStart() {
  // The player's chase view options.
  distance = keys::CameraDistance.get(engine().settings());
  baseFieldOfView = keys::CameraFieldOfView.get(engine().settings());
  invoke(&VehicleCamera::DelayedCall, 1.0f);
}

// The rigidbody and the car's list of fixed views are picked up here; `onUpdate` looks up only the
// car and its controller.
void VehicleCamera::DelayedCall() {
  engine::SceneObject* car = engine().scenes().findWithTag("Player");
  target = car;
  if (!car) return;
  carScript = car->getComponent<VehicleControl>();
  myRigidbody = car->getComponent<engine::Rigidbody>();
  if (carScript) cameraSwitchView = carScript->carSetting.cameraSwitchView;
}

// With no controller found yet the amount is dropped, not kept for later; the other driving calls
// do the same.
void VehicleCamera::CarAccelForward(float amount) {
  if (carScript) carScript->accelFwd = amount;
}
void VehicleCamera::CarAccelBack(float amount) {
  if (carScript) carScript->accelBack = amount;
}
void VehicleCamera::CarSteer(float amount) {
  if (carScript) carScript->steerAmount = amount;
}
void VehicleCamera::CarHandBrake(bool HBrakeing) {
  if (carScript) carScript->brake = HBrakeing;
}
void VehicleCamera::CarShift(bool Shifting) {
  if (carScript) carScript->shift = Shifting;
}

// Position 0 is the chase view, so there is one more position than fixed views: with three views
// it runs 0, 1, 2, 3, 0. An empty list stays at 0.
void VehicleCamera::CameraSwitch() {
  ++Switch;
  if (Switch > static_cast<int>(cameraSwitchView.size())) Switch = 0;
}

void VehicleCamera::PoliceLightSwitch() {
  engine::SceneObject* car = target.get();
  auto* lights = car ? car->getComponent<PoliceLights>() : nullptr;
  if (!lights) return;
  PLValue = (PLValue + 1) % 2;
  lights->activeLight = PLValue == 1;
}

// The click is logged even when `_RestCar` refuses because the wait is still running.
void VehicleCamera::RestCar() {
  _RestCar();
  logAnalyticsEvent("User_clicked_RespawnBtn_On_GamePlay");
}

void VehicleCamera::_RestCar() {
  if (restTime != 0) return;  // one reset every 2 seconds
  logAnalyticsEvent(respawnEvent());
  // Off the road or stuck, the car goes onto the nearest lane; on the road it is righted where it is.
  engine::SceneObject* car = target.get();
  CarRecovery* recovery = car ? car->getComponent<CarRecovery>() : nullptr;
  if (recovery && recovery->putBackIfLost()) {
    restTime = 2;
    return;
  }
  // Pitch and roll go to zero, and the heading is taken from this camera, not from the car.
  if (engine::Rigidbody* body = myRigidbody.get()) {
    body->addForce(Vec3(0, 700000, 0));
    body->moveRotation(engine::quatFromEuler({0, transform().eulerAngles().y, 0}));
  }
  restTime = 2;
}

void VehicleCamera::onUpdate() {
  if (!target) target = engine().scenes().findWithTag("Player");
  if (!carScript && target) carScript = target->getComponent<VehicleControl>();
  const float dt = engine().time().deltaTime();
  // `moveTowards` stops exactly on 0, which the `restTime != 0` tests rely on.
  if (restTime != 0) restTime = engine::moveTowards(restTime, 0, dt);
  if (!_camera) {
    _camera = object().getComponent<engine::Camera>();
    if (!_camera) _camera = object().getComponentInChildren<engine::Camera>();
  }
  engine::SceneObject* car = target.get();
  if (!car) return;
  // From a base of 60, speed 120 gives 72 and speed 300 reaches the limit of 90; a negative speed
  // stays at 60.
  if (_camera && carScript)
    _camera->fieldOfView = std::clamp(carScript->speed / 10 + baseFieldOfView, baseFieldOfView, baseFieldOfView + 30);

  const int view = Switch - 1;
  engine::SceneObject* fixed =
      view >= 0 && view < static_cast<int>(cameraSwitchView.size()) ? cameraSwitchView[view].get() : nullptr;
  // Covers the chase position and also a fixed view whose object is absent.
  if (!fixed) {
    followChaseView(*car, dt);
    return;
  }
  // Lifts the limit that the chase view last left on the wall check.
  if (auto* clip = object().getComponent<WallClipDetect>()) clip->room = std::numeric_limits<float>::infinity();
  transform().setPosition(fixed->transform().position());
  // The position jumps to the fixed view while the rotation eases in, by about 8% of the way per
  // frame at 60 frames a second.
  transform().setRotation(nlerp(transform().rotation(), fixed->transform().rotation(), 5 * dt));
}

void VehicleCamera::followChaseView(engine::SceneObject& car, float dt) {
  const Vec3 own = transform().eulerAngles();
  const Vec3 carAngles = car.transform().eulerAngles();
  const float pitch = smoothDampAngle(own.x, carAngles.x + Angle, xVelocity, smooth, dt);
  const float yaw = smoothDampAngle(own.y, carAngles.y, yVelocity, smooth, dt);
  const Vec3 pivot = car.transform().position() + Vec3(0, height, 0);
  // Backed up to a wall there is no room behind the car: the view rises over it instead, as far
  // as it takes to keep the camera out of the car (boxed in on every side, as high as it can get).
  const float room = std::min(distance, kNearestDistance);
  float bestRise = 0, bestReach = -1;
  Vec3 bestEye = pivot;
  for (float rise = 0; rise <= kHighestRise; rise += kRiseStep) {
    // The transform serves as scratch space here: it is turned to each candidate angle to get the
    // backward direction.
    transform().setEulerAngles({pitch + rise, yaw, 0});
    const Vec3 back = transform().rotation() * Vec3(0, 0, -1);
    const Vec3 eye = clearOfWorld(car, pivot, pivot + distance * back);
    const float reach = glm::distance(eye, pivot);
    // `bestReach` starts at -1, so the first angle is accepted even with no room at all. The 0.01
    // margin keeps the lower view when a steeper one gains next to nothing.
    if (reach > bestReach + 0.01f) {
      bestRise = rise;
      bestReach = reach;
      bestEye = eye;
    }
    // In the open the first try reaches the full 5 and stops without a rise. With reaches of 2,
    // 2.6 and 3.4 it stops at 20 degrees.
    if (reach >= room) break;
  }
  // The loop leaves the transform at the last angle tried, which need not be the best one.
  transform().setEulerAngles({pitch + bestRise, yaw, 0});
  transform().setPosition(bestEye);
  // The wall check's pull forward may not undo what the rise kept clear.
  if (auto* clip = object().getComponent<WallClipDetect>()) clip->room = bestReach - room;
}

Vec3 VehicleCamera::clearOfWorld(const engine::SceneObject& car, Vec3 pivot, Vec3 wanted) const {
  auto* physics = engine().module<engine::PhysicsModule>();
  const Vec3 offset = wanted - pivot;
  const float length = glm::length(offset);
  // Too short a way has no direction to divide out; the negated test also catches NaN.
  if (!physics || !(length > 1e-4f)) return wanted;
  const Vec3 direction = offset / length;
  const engine::Rigidbody* own = engine::attachedRigidbody(car);
  // Moving bodies (other cars) pass; the camera only keeps out of walls and the ground.
  for (const engine::RaycastHit& hit : physics->raycastAll(pivot, direction, length + kClearance, engine::kAllLayers,
                                                            engine::QueryTriggers::Ignore)) {
    if (hit.rigidbody && (hit.rigidbody.get() == own || !hit.rigidbody->isKinematic())) continue;
    // A wall nearer than the clearance puts the camera at the pivot, not on its far side.
    return pivot + direction * std::max(0.0f, hit.distance - kClearance);
  }
  return wanted;
}

void VehicleCamera::onLateUpdate() { ShowCarUI(); }

void VehicleCamera::ShowCarUI() {
  const VehicleControl* car = carScript.get();
  if (!car) return;
  // Must come before `showGear`, which reads `gearst`.
  gearst = car->currentGear;
  if (CarUI.speedText)
    CarUI.speedText->text = std::to_string(static_cast<long long>(std::clamp(car->speed, -1e9f, 1e9f)));
  showGear(*car);
  thisAngle = needleAngle(car->motorRPM);
  if (engine::Image* needle = CarUI.tachometerNeedle.get()) {
    needle->object().transform().setLocalEulerAngles({0, 0, -thisAngle});
    // The UI draws no object rotation: the needle's arrow, upright at rest, turns instead.
    needle->iconAngle = needleIconAngle(car->motorRPM);
  }
  if (engine::Image* bar = CarUI.barShiftGUI.get())
    bar->object().transform().setLocalScale({car->powerShift / 100, 1, 1});
}

// 0 rpm gives -175, 3500 gives 0, and from 5300 up the needle rests on its stop at 90.
float VehicleCamera::needleAngle(float rpm) { return std::clamp(rpm / 20 - 175, -180.0f, 90.0f); }

void VehicleCamera::showGear(const VehicleControl& car) {
  engine::Text* label = CarUI.GearText.get();
  if (!label) return;
  static constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1};
  const bool moving = car.speed > 1;
  // An automatic in first gear at a standstill shows "N", while a manual in first shows "1" at any
  // speed.
  const bool forward = car.carSetting.automaticGear ? gearst >= 1 && moving : !car.NeutralGear && gearst != 0;
  // Reverse engaged reads "R" while backing up, and also while the back pedal holds a stopped car.
  const bool reverse = car.carSetting.automaticGear ? !forward && (moving || (gearst == 0 && car.accelBack < 0))
                                                   : !car.NeutralGear && gearst == 0;
  std::string text = forward ? std::to_string(gearst) : (reverse ? "R" : "N");
  label->text = std::move(text);
  label->color = forward ? kGreen : (reverse ? kRed : kWhite);
}

void VehicleCamera::exposeOperations(engine::OperationTable& ops) {
  // The entries capture `this`, so they must not be called once this component is destroyed.
  ops.add("CarAccelForward", std::function<void(float)>([this](float v) { CarAccelForward(v); }));
  ops.add("CarAccelBack", std::function<void(float)>([this](float v) { CarAccelBack(v); }));
  ops.add("CarSteer", std::function<void(float)>([this](float v) { CarSteer(v); }));
  ops.add("CarHandBrake", std::function<void(bool)>([this](bool v) { CarHandBrake(v); }));
  ops.add("CarShift", std::function<void(bool)>([this](bool v) { CarShift(v); }));
  ops.add("CameraSwitch", std::function<void()>([this] { CameraSwitch(); }));
  ops.add("PoliceLightSwitch", std::function<void()>([this] { PoliceLightSwitch(); }));
  ops.add("RestCar", std::function<void()>([this] { RestCar(); }));
  ops.add("_RestCar", std::function<void()>([this] { _RestCar(); }));
  ops.add("ShowCarUI", std::function<void()>([this] { ShowCarUI(); }));
}

}  // namespace game
