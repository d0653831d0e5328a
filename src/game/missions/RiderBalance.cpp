#include "game/missions/RiderBalance.h"

#include <cmath>
#include <numbers>

#include "engine/physics/Rigidbody.h"

namespace game {

void RiderBalance::onCreate() { body_ = object().getComponent<engine::Rigidbody>(); }

float RiderBalance::roll() const {
  const engine::Vec3 right = transform().right(), up = transform().up();
  // Positive when the right side has dropped.
  return glm::degrees(std::atan2(-right.y, up.y));
}

void RiderBalance::onFixedUpdate() {
  engine::Rigidbody* body = body_.get();
  if (!body || body->isKinematic()) return;
  const engine::Vec3 forward = transform().forward();
  const float omega = 2.0f * std::numbers::pi_v<float> * frequency;
  const float angle = glm::radians(roll());
  const float rate = glm::dot(body->angularVelocity(), forward);
  // Rolling right is a negative turn about the forward axis (right-handed, +y up, +z ahead).
  const float twist = omega * omega * angle - 2.0f * dampingRatio * omega * rate;
  body->addTorque(forward * twist, engine::ForceMode::Acceleration);
}

}  // namespace game
