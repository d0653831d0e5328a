#include "game/level/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/level/PlaySceneManager.h"

namespace game {

namespace {

using engine::Vec3;

constexpr float kReplanSeconds = 3.0f;
constexpr float kGoalMoved = 6.0f;       // metres the goal may move before the route is redone
constexpr float kOffRoute = 12.0f;       // metres away from the route: plan again
constexpr float kFinalApproach = 30.0f;  // metres: head straight for a goal off the lane
constexpr float kStuckSeconds = 2.0f;
constexpr float kReverseSeconds = 1.6f;
constexpr float kBrakeDeceleration = 4.5f;  // m/s² planned

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

bool playerDriving() {
  const PlaySceneManager* manager = PlaySceneManager::current();
  return manager && manager->phase() == PlayPhase::Driving && manager->engine().time().timeScale() > 0;
}

}  // namespace

void Autopilot::onEnable() {
  route_.clear();
  plannedGoal_ = Vec3(1e9f);
  stuckFor_ = reverseFor_ = 0;
}

void Autopilot::onDisable() { release(); }

void Autopilot::release() {
  if (!driving_) return;
  driving_ = false;
  if (VehicleCamera* camera = VehicleCamera::instance.get()) drive(*camera, 0, 0, 0, false);
}

void Autopilot::drive(VehicleCamera& camera, float forward, float back, float steer, bool handBrake) {
  camera.CarAccelForward(forward);
  camera.CarAccelBack(-back);
  camera.CarSteer(steer);
  camera.CarHandBrake(handBrake);
  camera.CarShift(false);
}

void Autopilot::planTo(Vec3 from, Vec3 goal) {
  plannedGoal_ = goal;
  replanAt_ = static_cast<float>(engine().time().time()) + kReplanSeconds;
  if (planner) route_.assign(planner->route(from, goal), limits);
}

void Autopilot::onFixedUpdate() {
  VehicleCamera* camera = VehicleCamera::instance.get();
  VehicleControl* car = camera ? camera->carScript.get() : nullptr;
  engine::SceneObject* goal = engine().scenes().findWithTag("TP_Point");
  if (!camera || !car || !goal || !playerDriving()) {
    release();
    return;
  }
  driving_ = true;
  const engine::Transform& pose = car->transform();
  const Vec3 position = pose.position();
  const Vec3 forward = glm::normalize(flat(pose.forward()) + Vec3(0, 0, 1e-6f));
  const Vec3 target = goal->transform().position();
  const engine::Rigidbody* body = car->object().getComponent<engine::Rigidbody>();
  const Vec3 velocity = body ? body->velocity() : Vec3(0.0f);
  const float speed = glm::dot(flat(velocity), forward);
  const float dt = engine().time().deltaTime();

  const float now = static_cast<float>(engine().time().time());
  if (glm::length(flat(target - plannedGoal_)) > kGoalMoved || now >= replanAt_ || route_.empty())
    planTo(position, target);
  route_.track(position);
  if (!route_.empty() && glm::length(flat(route_.pointAt(route_.progress()) - position)) > kOffRoute)
    planTo(position, target);

  const float toGoal = glm::length(flat(target - position));
  const bool straightIn = route_.empty() || route_.remaining() < 4.0f || toGoal < kFinalApproach;

  // Steering: pure pursuit on the route, or on the goal itself for the last stretch.
  const float lookahead = std::clamp(4.0f + 0.6f * std::abs(speed), 6.0f, 18.0f);
  const Vec3 aim = straightIn ? target : route_.pointAt(route_.progress() + lookahead);
  const Vec3 local = flat(pose.inverseTransformDirection(aim - position));
  const float alpha = std::atan2(local.x, local.z);
  const float wheelBase = 2.7f;
  const float angle = glm::degrees(std::atan2(2.0f * wheelBase * std::sin(alpha), std::max(glm::length(local), 1.0f)));
  const float lock = std::max(car->carSetting.maxSteerAngle, 1.0f);
  float steer = std::clamp(angle / lock, -1.0f, 1.0f);

  // Speed: the route's own braking plan, slower near the goal and while turning hard.
  float wanted = route_.empty() ? 8.0f : std::min(cruiseSpeed, route_.speedAhead(kBrakeDeceleration, 2.5f));
  if (straightIn) wanted = std::min(wanted, std::max(5.0f, std::sqrt(2.0f * 2.5f * std::max(toGoal - 2.0f, 0.0f))));
  wanted = std::min(wanted, cruiseSpeed * (1.0f - 0.55f * std::abs(steer)) + 4.0f);

  // Stuck against something: back up with the wheels the other way, then go again.
  if (reverseFor_ > 0) {
    reverseFor_ -= dt;
    drive(*camera, 0, 1, -steer, false);
    return;
  }
  stuckFor_ = (std::abs(speed) < 0.6f && wanted > 2.0f) ? stuckFor_ + dt : 0.0f;
  if (stuckFor_ > kStuckSeconds) {
    stuckFor_ = 0;
    reverseFor_ = kReverseSeconds;
    return;
  }

  const float error = wanted - speed;
  const float throttle = std::clamp(error * 0.35f, 0.0f, 1.0f);
  const float brake = speed > 0.5f ? std::clamp(-error * 0.3f, 0.0f, 1.0f) : 0.0f;
  drive(*camera, throttle, brake, steer, false);
}

}  // namespace game
