/*
 * Each physics step updates two timers that grow while their condition lasts and fall to zero once
 * it ends. Leaving the area or lying overturned too long recovers the car at once, while being off
 * the road or stuck waits for putBackIfLost.
 */
#include "game/car/CarRecovery.h"

#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace game {

void CarRecovery::onStart() { start_ = {transform().position(), transform().forward()}; }

bool CarRecovery::outsideWorld(engine::Vec3 p) const {
  // NaN counts as outside: a car flung into nowhere comes back too.
  const bool inside = p.x >= areaMin.x && p.x <= areaMax.x && p.y >= areaMin.y && p.y <= areaMax.y &&
                      p.z >= areaMin.z && p.z <= areaMax.z;
  return !inside;
}

bool CarRecovery::offRoad() const {
  const engine::Vec3 at = transform().position();
  // A position that is not finite cannot be measured against a lane, so it does not count as off
  // the road.
  if (!nearestLane || !std::isfinite(at.x) || !std::isfinite(at.z)) return false;
  const std::optional<LanePose> lane = nearestLane(at);
  if (!lane) return false;
  const engine::Vec3 apart = at - lane->position;
  // Height is ignored, so a car in the air above its lane is still on the road.
  return glm::length(engine::Vec3(apart.x, 0, apart.z)) > offRoadDistance;
}

bool CarRecovery::putBackIfLost() {
  if (!offRoad() && !stuck()) return false;
  recover();
  return true;
}

void CarRecovery::onFixedUpdate() {
  const float dt = engine().time().fixedDeltaTime();
  // An up.y below 0.3 means a tilt of more than about 72 degrees.
  overturned_ = transform().up().y < kOverturnedUp ? overturned_ + dt : 0.0f;
  const auto* body = object().getComponent<engine::Rigidbody>();
  still_ = body && glm::length(body->velocity()) < kStillSpeed ? still_ + dt : 0.0f;
  if (outsideWorld(transform().position()) || overturned_ >= overturnedSeconds) recover();
}

void CarRecovery::recover() {
  const engine::Vec3 at = transform().position();
  std::optional<LanePose> lane = nearestLane && std::isfinite(at.x) && std::isfinite(at.z) ? nearestLane(at) : std::nullopt;
  const LanePose pose = lane ? *lane : start_;
  engine::Vec3 forward = pose.forward;
  forward.y = 0;
  // A heading that pointed straight up or down has no length once flattened and could not be
  // normalized.
  if (glm::length(forward) < 1e-4f) forward = {0, 0, 1};
  transform().setPositionAndRotation(pose.position + engine::kUp * kPlaceAbove, engine::lookRotation(glm::normalize(forward)));
  if (auto* body = object().getComponent<engine::Rigidbody>()) {
    // Without this the car would carry its fall or spin into the new place.
    body->setVelocity(engine::Vec3(0.0f));
    body->setAngularVelocity(engine::Vec3(0.0f));
  }
  overturned_ = 0;
  still_ = 0;
  ++recoveries_;
}

}  // namespace game
