/*
 * Polls keyboard and gamepad each frame and passes changed values to the chase camera, which hands
 * them to the car. The last value sent of each control is kept in a member.
 */
#include "game/car/CarDrivingInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "game/car/VehicleCamera.h"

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

void CarDrivingInput::onUpdate() {
  auto* input = engine().module<engine::Input>();
  VehicleCamera* camera = VehicleCamera::instance.get();
  // Leaving before the reads keeps the remembered values untouched while there is no camera to
  // receive them.
  if (!input || !camera) return;
  const float vertical = input->getAxis("Vertical");
  const bool boost = input->getKey(engine::Key::LeftShift) || input->getKey(engine::Key::RightShift) ||
                     input->gamepadButton(engine::GamepadButton::RightShoulder);
  // One axis feeds two pedals: a vertical of -0.4 gives forward 0 and back -0.4.
  sendOnChange(forward_, std::max(vertical, 0.0f), [&](float v) { camera->CarAccelForward(v); });
  sendOnChange(back_, std::min(vertical, 0.0f), [&](float v) { camera->CarAccelBack(v); });
  sendOnChange(steer_, input->getAxis("Horizontal"), [&](float v) { camera->CarSteer(v); });
  sendOnChange(handBrake_, input->getButton("Jump"), [&](bool v) { camera->CarHandBrake(v); });
  sendOnChange(boost_, boost, [&](bool v) { camera->CarShift(v); });
}

}  // namespace game
