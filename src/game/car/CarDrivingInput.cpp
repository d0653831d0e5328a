#include "game/car/CarDrivingInput.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "game/car/ControlBindings.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/shell/SpeedUnits.h"

namespace game {

namespace {

// The members start at 0 and false, so nothing is sent until the first real input. Letting go
// counts as a change too, so the zero reaches the car.
template <class T, class Send>
void sendOnChange(T& last, T now, Send send) {
  if (now == last) return;
  last = now;
  send(now);
}

}  // namespace

float CarDrivingInput::steeringLock(const VehicleControl& car) const {
  const float metresPerSecond = car.speed / kSpeedUnitsPerMetrePerSecond;
  const float lockDegrees = car.fullLockAngle();
  // Under the hand brake the wheel goes to full lock: the rear is meant to step out.
  if (car.brake || !(metresPerSecond > 1) || !(lockDegrees > 0)) return 1;
  // A wheel angle d turns a car of wheel base L at speed v with v^2 tan(d) / L sideways.
  const float gripDegrees = glm::degrees(std::atan(cornerGrip * wheelBase / (metresPerSecond * metresPerSecond)));
  return std::clamp(gripDegrees / lockDegrees, minimumLock, 1.0f);
}

float CarDrivingInput::shapeSteering(float wanted, const VehicleControl* car, float dt) {
  if (!car) return wanted;
  const float target = wanted * steeringLock(*car);
  const bool outwards = std::abs(target) > std::abs(steerShaped_) && target * steerShaped_ >= 0;
  const float slowdown = std::clamp(car->speed / kSlowSteerSpeed, 0.0f, 1.0f);
  const float rate = outwards ? steerOutRate * (1 - slowdown * 2 / 3) : steerBackRate;
  steerShaped_ = engine::moveTowards(steerShaped_, target, rate * dt);
  return steerShaped_;
}

void CarDrivingInput::onEnable() { applyStoredBindings(engine()); }

void CarDrivingInput::pressButtons(const engine::Input& input, VehicleCamera& camera) {
  if (VehicleControl* car = camera.carScript.get(); car && car->activeControl && !car->carSetting.automaticGear) {
    if (input.getButtonDown(inputs::ShiftUp)) car->ShiftUp();
    if (input.getButtonDown(inputs::ShiftDown)) car->ShiftDown();
  }
  if (!touchControls || !touchControls->activeInHierarchy()) return;
  if (input.getButtonDown(inputs::Siren)) camera.PoliceLightSwitch();
  if (input.getButtonDown(inputs::Camera)) camera.CameraSwitch();
  if (input.getButtonDown(inputs::ResetCar)) camera.RestCar();
}

void CarDrivingInput::onUpdate() {
  auto* input = engine().module<engine::Input>();
  VehicleCamera* camera = VehicleCamera::instance.get();
  if (!input || !camera) return;
  // The pedals are read as they are: a key let go cuts the throttle at once (the smoothed axis
  // would keep it pulling for a third of a second).
  const float vertical = input->getAxisRaw(inputs::Throttle);
  const float steer = shapeSteering(input->getAxis(inputs::Steer), camera->carScript.get(), engine().time().deltaTime());
  sendOnChange(forward_, std::max(vertical, 0.0f), [&](float v) { camera->CarAccelForward(v); });
  sendOnChange(back_, std::min(vertical, 0.0f), [&](float v) { camera->CarAccelBack(v); });
  sendOnChange(steer_, steer, [&](float v) { camera->CarSteer(v); });
  sendOnChange(handBrake_, input->getButton(inputs::HandBrake), [&](bool v) { camera->CarHandBrake(v); });
  sendOnChange(boost_, input->getButton(inputs::Boost), [&](bool v) { camera->CarShift(v); });
  pressButtons(*input, *camera);
}

}  // namespace game
