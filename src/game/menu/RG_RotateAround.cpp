/*
 * Keeps yaw and pitch as plain numbers and rebuilds the camera's whole pose from them in the late
 * update. The pointer events only set isDrag, which chooses between following the pointer and
 * turning automatically.
 */
#include "game/menu/RG_RotateAround.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kDragGain = 0.008f;
constexpr float kAutoGain = 0.02f;
constexpr float kFlickPixels = 5;  // a release after a move this big in both directions lingers
constexpr float kCountingStep = 0.02f;
constexpr float kLinger = 0.01f;
}  // namespace

float RG_RotateAround::ClampAngle(float angle, float min, float max) {
  // One turn is taken off at most: 370 becomes 10, which limits of 14 and 35 then raise to 14.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void RG_RotateAround::onStart() {
  isDrag = false;
  const engine::Vec3 euler = transform().eulerAngles();
  // The names cross over: the Euler angle about the x axis is the pitch, kept in y, and the one
  // about the y axis is the yaw.
  y = euler.x;
  x = euler.y;
  if (auto* body = object().getComponent<engine::Rigidbody>()) body->setFreezeRotation(true);
  if (target) apply();
}

void RG_RotateAround::onUpdate() {
  const auto* input = engine().module<engine::Input>();
  // A second finger ends the drag, and the automatic turn takes over.
  if (input && input->touchCount() >= 2) isDrag = false;
}

void RG_RotateAround::onLateUpdate() {
  if (!target) return;
  if (isDrag) {
    const auto* input = engine().module<engine::Input>();
    if (!input || input->pointers().empty()) return;
    // Pixels grow downward: an upward drag lowers the pitch, a downward one raises it.
    const engine::Vec2 delta = input->pointers().front().deltaPosition;
    // Pointer motion is already per frame and needs no frame time: 10 pixels at speed 5 give 0.4
    // degrees. The automatic turn below does need it.
    x += delta.x * xSpeed * kDragGain;
    y += delta.y * ySpeed * kDragGain;
  } else {
    x += rotationSpeed * engine().time().deltaTime() * xSpeed * kAutoGain;
  }
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  apply();
}

void RG_RotateAround::apply() {
  rotation = engine::quatFromEuler({y, x, 0});
  position = rotation * -cameraOffset + target->transform().position();
  transform().setPositionAndRotation(position, rotation);
}

void RG_RotateAround::pointerPressed(engine::Vec2 pixels) {
  mouseDownPosition = pixels;
  isMousePressed = true;
}

void RG_RotateAround::pointerDragged() {
  // A count left from an earlier flick would otherwise end this new drag.
  cancelInvoke(&RG_RotateAround::StartCounting);
  counter = 0;
  isDrag = true;
}

void RG_RotateAround::pointerReleased(engine::Vec2 pixels) {
  isMousePressed = false;
  mouseUpPosition = pixels;
  xMouseMoved = std::abs(mouseUpPosition.x - mouseDownPosition.x);
  yMouseMoved = std::abs(mouseUpPosition.y - mouseDownPosition.y);
  if (xMouseMoved >= kFlickPixels && yMouseMoved >= kFlickPixels)
    invokeRepeating(&RG_RotateAround::StartCounting, kCountingStep, kCountingStep);
  else
    isDrag = false;
}

void RG_RotateAround::StartCounting() {
  // At 0.016 seconds a frame the first call already passes the limit; at 0.004 it takes three.
  counter += engine().time().deltaTime();
  if (counter > kLinger) isDrag = false;
}

}  // namespace game
