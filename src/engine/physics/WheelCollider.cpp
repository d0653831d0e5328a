/*
 * Holds the settings and state of a simulated wheel, and adds it to or removes it from the physics
 * world as it is enabled and disabled. Setters replace non-finite input and clamp to usable ranges
 * before storing, so readers need not check again. Changes of torque or steering also wake the
 * body that carries the wheel. Ground contact and pose are answered from stored state, without
 * casting a ray.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Floor for both radius and mass, which keeps them above zero.
constexpr float kMinimumSize = 0.01f;

// Applied before clamping, since comparisons with NaN are false and std::clamp would let it
// through.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

WheelFrictionCurve sanitized(WheelFrictionCurve c) {
  c.extremumSlip = std::max(0.0f, finiteOr(c.extremumSlip, 0.0f));
  // Relies on extremumSlip being cleaned first, as it is the lower bound here. With an extremum of
  // 0.4, an asymptote of 0.2 or NaN becomes 0.4, so the two slips never swap order.
  c.asymptoteSlip = std::max(c.extremumSlip, finiteOr(c.asymptoteSlip, c.extremumSlip));
  c.extremumValue = std::max(0.0f, finiteOr(c.extremumValue, 0.0f));
  c.asymptoteValue = std::max(0.0f, finiteOr(c.asymptoteValue, 0.0f));
  c.stiffness = std::max(0.0f, finiteOr(c.stiffness, 0.0f));
  return c;
}

}  // namespace

void WheelCollider::setRadius(float metres) { radius_ = std::max(kMinimumSize, finiteOr(metres, radius_)); }
void WheelCollider::setMass(float kilograms) { mass_ = std::max(kMinimumSize, finiteOr(kilograms, mass_)); }

void WheelCollider::setSuspensionDistance(float metres) {
  suspensionDistance_ = std::max(0.0f, finiteOr(metres, suspensionDistance_));
  // Shortening the travel must pull the compression down with it, or getWorldPose would put the
  // wheel above its mount. With 0.25 pushed in, a new travel of 0.1 leaves 0.1.
  compression_ = std::min(compression_, suspensionDistance_);
}

void WheelCollider::setSuspensionSpring(JointSpring spring) {
  spring.spring = std::max(0.0f, finiteOr(spring.spring, 0.0f));
  spring.damper = std::max(0.0f, finiteOr(spring.damper, 0.0f));
  spring.targetPosition = std::clamp(finiteOr(spring.targetPosition, 0.5f), 0.0f, 1.0f);
  spring_ = spring;
}

void WheelCollider::setWheelDampingRate(float rate) { dampingRate_ = std::max(0.0f, finiteOr(rate, 0.0f)); }
void WheelCollider::setForceAppPointDistance(float metres) { forceAppPointDistance_ = finiteOr(metres, 0.0f); }
void WheelCollider::setForwardFriction(WheelFrictionCurve curve) { forwardFriction_ = sanitized(curve); }
void WheelCollider::setSidewaysFriction(WheelFrictionCurve curve) { sidewaysFriction_ = sanitized(curve); }

void WheelCollider::setMotorTorque(float torque) {
  torque = finiteOr(torque, 0.0f);
  // Compared after cleaning, so setting the same torque again and again does not keep a resting
  // body awake.
  if (torque == motorTorque_) return;
  motorTorque_ = torque;
  wakeBody();
}

void WheelCollider::setBrakeTorque(float torque) {
  torque = std::max(0.0f, finiteOr(torque, 0.0f));
  if (torque == brakeTorque_) return;
  brakeTorque_ = torque;
  wakeBody();
}

void WheelCollider::setSteerAngle(float degrees) {
  degrees = finiteOr(degrees, 0.0f);
  if (degrees == steerAngle_) return;
  steerAngle_ = degrees;
  wakeBody();
}

// Radians per second to turns per minute: 10 rad/s is about 95.5 rpm.
float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * std::numbers::pi_v<float>); }

void WheelCollider::setRpm(float rpm) { angularVelocity_ = finiteOr(rpm, 0.0f) * 2.0f * std::numbers::pi_v<float> / 60.0f; }

bool WheelCollider::getGroundHit(WheelHit& hit) const {
  // The caller's hit is left untouched when the wheel is in the air.
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
  const Rigidbody* body = attachedRigidbody(object());
  // The body's rotation wins over the mount's own, which counts only when no body is found.
  const Quat frame = body ? body->rotation() : transform().rotation();
  // With a travel of 0.3 and 0.1 pushed in, the centre lies 0.2 below the mount.
  position = transform().position() - frame * kUp * (suspensionDistance_ - compression_);
  // Read right to left: spin about the axle first, then steer, then the body's frame. In another
  // order the axle would not turn with the steering.
  rotation = frame * glm::angleAxis(glm::radians(steerAngle_), kUp) * glm::angleAxis(spinAngle_, kRight);
}

void WheelCollider::onEnable() {
  if (auto* physics = engine().module<PhysicsModule>()) physics->world().addWheel(*this);
}

void WheelCollider::onDisable() {
  if (auto* physics = engine().module<PhysicsModule>()) physics->world().removeWheel(*this);
  // Keeps getGroundHit from returning an old contact while the wheel is disabled.
  grounded_ = false;
}

void WheelCollider::wakeBody() {
  if (Rigidbody* body = attachedRigidbody(object())) body->wakeUp();
}

}  // namespace engine
