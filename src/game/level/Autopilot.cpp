#include "game/level/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "game/car/CarRecovery.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/level/PlaySceneManager.h"
#include "game/missions/MissionTarget.h"

namespace game {

namespace {

using engine::Vec3;

constexpr float kReplanSeconds = 3.0f;
constexpr float kGoalMoved = 6.0f;       // metres the goal may move before the route is redone
constexpr float kOffRoute = 12.0f;       // metres away from the route: plan again
constexpr float kClearlyShorter = 25.0f;  // metres a fresh plan beats the way it is on by to be taken
constexpr float kBackedOut = 20.0f;      // metres back along the route it may have backed out
constexpr float kRouteSampleStep = 1.0f;  // metres between the route's points looked at
constexpr float kOffLineTightening = 0.3f;  // per metre off the route's line: the lookahead shortens
constexpr float kShortestLookahead = 4.0f;  // metres
constexpr float kFinalApproach = 30.0f;  // metres: head straight for a goal off the lane
constexpr float kApproachSide = 14.0f;   // metres from a place to the lanes it may be reached by
constexpr float kRouteDone = 4.0f;       // metres of route left: the rest is straight at the goal
constexpr float kStuckSeconds = 1.2f;
constexpr float kReverseSeconds = 1.6f;
constexpr float kSameSpot = 8.0f;     // metres: stuck again in the same place
constexpr float kHeldSeconds = 5.0f;  // standing behind what it cannot pass before backing out
constexpr int kTriesBeforeReset = 2;   // times stuck again in the same place before the reset
constexpr float kResetAwayFromGoal = 40.0f;  // metres: nearer, a goal off the road is being driven into
constexpr float kResetWaitSeconds = 4.0f;    // most it stands waiting for the reset to take it
constexpr float kPursuitRange = 35.0f;     // metres: close in on a moving goal directly
constexpr float kPursuitReplan = 1.5f;     // seconds between routes to a moving goal
constexpr float kQuarryAway = 15.0f;      // metres between a route's end and where the moving goal is headed
constexpr float kLeadSeconds = 2.0f;      // a fleeing vehicle is headed off where it will be this much later
constexpr float kLeadMost = 30.0f;        // metres ahead of it at most
constexpr float kChaseGap = 2.5f;          // metres behind a vehicle to arrest
constexpr float kTurnRoundWithin = 150.0f;  // metres: a quarry behind nearer than this is turned round for
constexpr float kTurnRoundBehind = -0.4f;   // cosine: the quarry lies this far round behind
constexpr float kTurnRoundDetour = 80.0f;   // metres the lanes' way round is longer than the gap
constexpr float kTurnRoundRoom = 8.0f;      // metres of road to the side it turns to
constexpr float kTurnRoundSpeed = 3.0f;     // m/s
constexpr float kTurnRoundSeconds = 8.0f;   // longest it tries
constexpr float kTurnRoundDone = 0.7f;      // cosine: facing the quarry again
constexpr float kQuarryStands = 0.5f;      // m/s: the followed vehicle is standing
constexpr float kMoveOnSpeed = 3.0f;       // m/s: out of the way of a vehicle it is ahead of
constexpr float kDutySpeedFactor = 1.8f;   // of a lane's speed limit
// Traffic ahead, as seen through the windscreen.
constexpr float kNose = 2.6f;              // metres from the car's origin to its front
constexpr float kLookRadius = 0.8f;        // metres: about half a car's width
constexpr float kLookHeight = 1.0f;        // metres over the car's origin (at the road), clear of kerbs
constexpr float kLookMin = 10.0f;          // metres looked ahead at a crawl
constexpr float kLookMax = 40.0f;          // metres looked ahead at most
constexpr float kPassShift = 4.0f;         // metres over: the next lane
constexpr float kShiftRate = 2.5f;         // m/s sideways while moving over
constexpr float kPassBeyond = 12.0f;       // metres driven past what it passes before going back
constexpr float kSlowerBy = 1.5f;          // m/s slower than wanted: worth passing
constexpr float kFollowGap = 6.0f;         // metres kept behind what it cannot pass
constexpr float kRoadCheckStep = 5.0f;     // metres between the checks that a lane over is road
constexpr float kOncoming = -1.0f;         // m/s along its way: slower is coming the other way

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The player drives: the level's driving phase, the clock running and no cutscene on the way
// (a scan holds the car under the letter-box while the driving phase goes on).
bool playerDriving() {
  const PlaySceneManager* manager = PlaySceneManager::current();
  if (!manager || manager->phase() != PlayPhase::Driving || manager->engine().time().timeScale() <= 0) return false;
  const engine::SceneObject* frame = manager->cutsceneframe.get();
  return !(frame && frame->activeInHierarchy());
}

}  // namespace

void Autopilot::onEnable() {
  route_.clear();
  plannedGoal_ = Vec3(1e9f);
  stuckFor_ = reverseFor_ = reverseLock_ = resetFor_ = turnLock_ = turnFor_ = 0;
  stuckTries_ = 0;
  stuckAt_ = Vec3(1e9f);
  shift_ = shiftTarget_ = passLeft_ = 0;
  detourWanted_ = false;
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

void Autopilot::planTo(Vec3 from, Vec3 goal, bool keepCurrent) {
  plannedGoal_ = goal;
  replanAt_ = static_cast<float>(engine().time().time()) + kReplanSeconds;
  if (!planner) return;
  // A goal is reached from whichever side is nearest: the lanes just around it are tried and
  // the shortest way taken.
  std::vector<RoutePoint> points;
  float best = std::numeric_limits<float>::infinity();
  const Vec3 sides[] = {{0, 0, 0}, {kApproachSide, 0, 0}, {-kApproachSide, 0, 0}, {0, 0, kApproachSide}, {0, 0, -kApproachSide}};
  for (const Vec3& side : sides) {
    std::vector<RoutePoint> way = planner->route(from, goal + side);
    if (way.size() < 2) continue;
    float length = glm::length(flat(way.back().position - goal));
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::length(flat(way[i].position - way[i - 1].position));
    if (length < best) {
      best = length;
      points = std::move(way);
    }
  }
  // While the route it is on still leads there, it stays on it unless a fresh plan is clearly
  // shorter: one made half way round a corner or backed away from a kerb may start on another
  // lane and go round the blocks. Out of a jam it takes the fresh plan, another way.
  const bool onItsRoute = keepCurrent && !route_.empty() && fromRoute(from) < kOffRoute;
  const float staying = route_.remaining() + glm::length(flat(route_.end() - goal));
  if (onItsRoute && !detourWanted_ && best > staying - kClearlyShorter) return;
  detourWanted_ = false;
  // A police car on duty is not held to the town's speed limits, only to what the road allows.
  for (RoutePoint& p : points) p.speedLimit = std::min(p.speedLimit * kDutySpeedFactor, cruiseSpeed);
  route_.assign(std::move(points), limits);
}

std::optional<Autopilot::Blocker> Autopilot::blockerAhead(Vec3 from, Vec3 direction, float reach,
                                                          const engine::Rigidbody* own,
                                                          const engine::Rigidbody* quarry) const {
  auto* physics = engine().module<engine::PhysicsModule>();
  if (!physics) return std::nullopt;
  // From just ahead of the bonnet: a cast reports the body it starts inside.
  const float start = kNose + kLookRadius + 0.1f;
  const auto hit = physics->sphereCast(from + engine::kUp * kLookHeight + direction * start, kLookRadius, direction,
                                       reach, engine::kAllLayers, engine::QueryTriggers::Ignore);
  const engine::Rigidbody* other = hit ? hit->rigidbody.get() : nullptr;
  if (!other || other == own || other == quarry) return std::nullopt;  // walls are the steering's business
  return Blocker{hit->distance + kLookRadius + 0.1f, glm::dot(flat(other->velocity()), direction)};
}

float Autopilot::passTraffic(Vec3 position, Vec3 heading, float speed, float wanted, const engine::Rigidbody* own,
                             const engine::Rigidbody* quarry) {
  const float dt = engine().time().deltaTime();
  const Vec3 right{heading.z, 0.0f, -heading.x};
  const float reach = std::clamp(kFollowGap + speed * speed / (2.0f * corners.deceleration) + 6.0f, kLookMin, kLookMax);
  held_ = false;
  passLeft_ = std::max(0.0f, passLeft_ - std::abs(speed) * dt);
  const auto ahead = blockerAhead(position, heading, reach, own, quarry);
  // Oncoming cars across the aim of a bend keep to their own lane.
  if (ahead && ahead->speed > kOncoming && ahead->speed < wanted - kSlowerBy) {
    // The lane over from the route (the left one first, as one overtakes), or back into the
    // route's lane when what is ahead is met out there; only a lane clear of everything.
    // Only on a straight stretch of road, never into a junction or onto the pavement.
    const Vec3 route = position - right * shift_;
    const float span = ahead->distance + kPassBeyond;
    const bool straight = !route_.empty() && !route_.crossesJunction(route_.progress(), route_.progress() + span);
    const std::vector<float> lanes = shift_ == 0 ? std::vector<float>{-kPassShift, kPassShift} : std::vector<float>{0};
    bool moved = false;
    for (float over : lanes) {
      if (over != 0 && !(straight && roadOver(over, span))) continue;
      if (clearLane(route + right * over - heading * kNose, heading, reach + kNose)) {
        shiftTarget_ = over;
        passLeft_ = over == 0 ? 0 : ahead->distance + kPassBeyond;
        moved = true;
        break;
      }
    }
    if (!moved) {
      // Nowhere to pass: keep a gap behind it at its speed.
      const float gap = ahead->distance - kFollowGap;
      wanted = gap < 0 ? 0.0f : std::min(wanted, std::max(0.0f, ahead->speed) + gap * 0.5f);
      held_ = true;
    }
  } else if (passLeft_ <= 0) {
    shiftTarget_ = 0;  // past it: back into the lane of the route
  }
  shift_ = engine::moveTowards(shift_, shiftTarget_, kShiftRate * dt);
  return wanted;
}

float Autopilot::fromRoute(Vec3 position) const {
  float nearest = std::numeric_limits<float>::infinity();
  for (float d = -kBackedOut; d <= kRouteDone; d += kRouteSampleStep)
    nearest = std::min(nearest, glm::length(flat(route_.pointAt(route_.progress() + d) - position)));
  return nearest;
}

bool Autopilot::roadBetween(Vec3 from, Vec3 to) const {
  if (!planner) return true;
  const float length = glm::length(flat(to - from));
  for (float d = 0; d < length; d += kRoadCheckStep)
    if (!planner->onRoad(from + (to - from) * (d / length))) return false;
  return true;
}

bool Autopilot::roadOver(float over, float span) const {
  if (!planner) return false;
  for (float d = 0; d <= span; d += kRoadCheckStep) {
    const Vec3 a = route_.pointAt(route_.progress() + d), b = route_.pointAt(route_.progress() + d + 1.0f);
    const Vec3 along = glm::normalize(flat(b - a) + Vec3(0, 0, 1e-6f));
    if (!planner->onRoad(a + Vec3(along.z, 0.0f, -along.x) * over)) return false;
  }
  return true;
}

bool Autopilot::clearLane(Vec3 from, Vec3 direction, float reach) const {
  auto* physics = engine().module<engine::PhysicsModule>();
  return !physics || !physics->sphereCast(from + engine::kUp * kLookHeight, kLookRadius, direction, reach,
                                          engine::kAllLayers, engine::QueryTriggers::Ignore);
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
  const engine::Rigidbody* body = car->object().getComponent<engine::Rigidbody>();
  const Vec3 velocity = body ? body->velocity() : Vec3(0.0f);
  const float speed = glm::dot(flat(velocity), forward);
  const float dt = engine().time().deltaTime();

  // A vehicle to arrest or escort is followed: a point behind it, at its speed.
  const MissionTarget* mission = MissionTarget::current();
  const engine::Rigidbody* quarry = mission ? mission->object().getComponent<engine::Rigidbody>() : nullptr;
  Vec3 target = goal->transform().position();
  float quarrySpeed = 0;
  Vec3 quarryHeading{0.0f};
  if (quarry) {
    quarryHeading = glm::normalize(flat(mission->transform().forward()) + Vec3(0, 0, 1e-6f));
    quarrySpeed = std::max(0.0f, glm::dot(flat(quarry->velocity()), quarryHeading));
    target = mission->transform().position() -
             quarryHeading * (mission->keepDistance > 0 ? mission->keepDistance : kChaseGap);
  }

  const float now = static_cast<float>(engine().time().time());
  const float toGoal = glm::length(flat(target - position));
  // On its tail with the road between them clear of corners: straight after it. A vehicle it
  // escorts is only ever met from behind: in front of it, the way to its tail is by the lanes,
  // not head-on through it (it would stand, waiting for the way to clear).
  const bool inFrontOfEscort = quarry && mission->keepDistance > 0 &&
                               glm::dot(flat(position - mission->transform().position()), quarryHeading) > 0;
  const bool pursuing = quarry && !inFrontOfEscort && toGoal < kPursuitRange && roadBetween(position, target);
  const bool goalMoved = !quarry && glm::length(flat(target - plannedGoal_)) > kGoalMoved;
  // A moving goal is followed along the way it went: the route is redone once its end has
  // fallen well behind where the goal is headed. A fleeing vehicle is headed off where it is
  // going, as a driver reads it from the way it points and how fast it goes.
  Vec3 headFor = target;
  if (quarry && mission->keepDistance <= 0) {
    const Vec3 ahead = target + quarryHeading * std::min(quarrySpeed * kLeadSeconds, kLeadMost);
    if (!planner || planner->onRoad(ahead)) headFor = ahead;
  }
  const bool quarryAway = quarry && glm::length(flat(route_.end() - headFor)) > kQuarryAway;
  const bool due = quarry ? quarryAway && now >= replanAt_ : goalMoved || now >= replanAt_;
  if (!pursuing && (due || route_.empty())) {
    planTo(position, headFor, !quarry && !goalMoved);
    if (quarry) replanAt_ = now + kPursuitReplan;
  }
  route_.track(position);
  const bool straightIn = pursuing || route_.empty() || route_.remaining() < kRouteDone ||
                          (toGoal < kFinalApproach && !inFrontOfEscort);
  if (!straightIn && fromRoute(position) > kOffRoute)
    planTo(position, headFor, false);

  // Steering: pure pursuit on the route, or on the goal itself for the last stretch.
  // Off its line (swung wide out of a bend), it steers back onto it over a shorter stretch.
  const float offLine = route_.empty() ? 0.0f : glm::length(flat(route_.pointAt(route_.progress()) - position));
  const float lookahead = std::max(kShortestLookahead, std::clamp(4.0f + 0.6f * std::abs(speed), 6.0f, 18.0f) /
                                                          (1.0f + kOffLineTightening * offLine));
  const Vec3 onRoute = straightIn ? target : route_.pointAt(route_.progress() + lookahead);
  const Vec3 heading = glm::normalize(flat(onRoute - position) + forward * 1e-3f);
  const Vec3 aim = onRoute + Vec3(heading.z, 0.0f, -heading.x) * shift_;
  const Vec3 local = flat(pose.inverseTransformDirection(aim - position));
  const float alpha = std::atan2(local.x, local.z);
  const float wheelBase = 2.7f;
  const float angle = glm::degrees(std::atan2(2.0f * wheelBase * std::sin(alpha), std::max(glm::length(local), 1.0f)));
  const float lock = std::max(car->carSetting.maxSteerAngle, 1.0f);
  float steer = std::clamp(angle / lock, -1.0f, 1.0f);

  // A vehicle it chases got behind it and the lanes' way round is a long detour: it turns round
  // in the road, on full lock at a crawl, as a driver would, and sets off afresh once facing it.
  const Vec3 toTarget = glm::normalize(flat(target - position) + forward * 1e-3f);
  if (turnLock_ == 0 && quarry && mission->keepDistance <= 0 && toGoal < kTurnRoundWithin &&
      glm::dot(toTarget, forward) < kTurnRoundBehind && route_.remaining() > toGoal + kTurnRoundDetour) {
    const Vec3 right{forward.z, 0.0f, -forward.x};
    const float side = glm::dot(toTarget, right) < 0 ? -1.0f : 1.0f;
    if (planner && planner->onRoad(position + right * side * kTurnRoundRoom)) {
      turnLock_ = side;
      turnFor_ = kTurnRoundSeconds;
    }
  }
  if (turnLock_ != 0) {
    turnFor_ -= dt;
    if (glm::dot(toTarget, forward) > kTurnRoundDone || turnFor_ <= 0) {
      turnLock_ = 0;
      route_.clear();
      replanAt_ = 0;
    } else {
      steer = turnLock_;
    }
  }

  // Speed: the route's own braking plan, slower near the goal and while turning hard; on a
  // vehicle's tail, its speed and a little more while the gap is open.
  float wanted = 8.0f;
  if (!route_.empty()) {
    const float brakingReach = speed * speed / (2.0f * corners.deceleration) + corners.window + corners.nose;
    wanted = std::min({cruiseSpeed, route_.speedAhead(corners.deceleration, corners.nose),
                       cornerSpeedAhead(route_, corners, std::max(brakingReach, kLookMin))});
  }
  if (pursuing) {
    const float ahead = glm::dot(flat(target - position), forward);
    wanted = std::clamp(quarrySpeed + 0.8f * ahead, 0.0f, cruiseSpeed * 1.4f);
    // Ahead of a vehicle that stands (behind it, in its lane), it moves on rather than wait
    // for it for ever: the vehicle goes on once the way is clear.
    if (ahead < 0 && quarrySpeed < kQuarryStands) wanted = std::max(wanted, kMoveOnSpeed);
  } else if (straightIn) {
    // The route may end beside the goal, on the lane it is reached from: with that end at hand
    // the goal's own distance sets the speed, or the car would stop short of it.
    const float approach = std::max(5.0f, std::sqrt(2.0f * 2.5f * std::max(toGoal - 2.0f, 0.0f)));
    wanted = route_.remaining() < kRouteDone ? std::min(cruiseSpeed, approach) : std::min(wanted, approach);
  }
  wanted = std::min(wanted, cruiseSpeed * (1.0f - 0.55f * std::abs(steer)) + 4.0f + quarrySpeed);
  wanted = passTraffic(position, heading, speed, wanted, body, quarry);
  if (turnLock_ != 0) wanted = std::min(wanted, kTurnRoundSpeed);

  // Wedged where backing out does not help: it stands still and presses the reset as a player
  // would, once the car counts as lost (off the road or standing for a while).
  if (resetFor_ > 0) {
    resetFor_ -= dt;
    drive(*camera, 0, 0, 0, false);
    CarRecovery* recovery = car->object().getComponent<CarRecovery>();
    if (!recovery || resetFor_ <= 0) {
      resetFor_ = 0;
    } else if (recovery->offRoad() || recovery->stuck()) {
      camera->RestCar();
      resetFor_ = 0;
      stuckTries_ = 0;
      stuckAt_ = Vec3(1e9f);
      shift_ = shiftTarget_ = passLeft_ = 0;
      route_.clear();
      replanAt_ = 0;
    }
    return;
  }
  // Stuck against something: back up with the wheels the other way, then go again.
  if (reverseFor_ > 0) {
    reverseFor_ -= dt;
    drive(*camera, 0, 1, reverseLock_ != 0 ? reverseLock_ : -steer, false);
    // Backed out of a jam: it sets off afresh, another way if need be; backed away from a kerb
    // or a post, it carries on along its route.
    if (reverseFor_ <= 0 && detourWanted_) replanAt_ = 0;
    return;
  }
  // Held up behind what it cannot pass for long (a jam, a car parked in the lane), it backs
  // out and finds another way as well.
  stuckFor_ = (std::abs(speed) < 0.6f && (wanted > 2.0f || held_)) ? stuckFor_ + dt : 0.0f;
  if (stuckFor_ > (held_ ? kHeldSeconds : kStuckSeconds)) {
    // Stuck again where it was stuck before: back up further, on full lock one way and then the
    // other, so that it does not go back into the same corner.
    stuckFor_ = 0;
    const bool again = glm::length(flat(position - stuckAt_)) < kSameSpot;
    stuckTries_ = again ? stuckTries_ + 1 : 0;
    stuckAt_ = position;
    const CarRecovery* recovery = car->object().getComponent<CarRecovery>();
    const bool offRoadAway = recovery && recovery->offRoad() && toGoal > kResetAwayFromGoal;
    if (recovery && (offRoadAway || stuckTries_ >= kTriesBeforeReset)) {
      resetFor_ = kResetWaitSeconds;
      return;
    }
    detourWanted_ = held_;
    reverseFor_ = kReverseSeconds * float(1 + std::min(stuckTries_, 2));
    reverseLock_ = stuckTries_ == 0 ? 0.0f : (stuckTries_ % 2 == 1 ? -1.0f : 1.0f) * (steer < 0 ? -1.0f : 1.0f);
    return;
  }

  const float error = wanted - speed;
  const float throttle = std::clamp(error * 0.35f, 0.0f, 1.0f);
  const float brake = speed > 0.5f ? std::clamp(-error * 0.3f, 0.0f, 1.0f) : 0.0f;
  drive(*camera, throttle, brake, steer, false);
}

}  // namespace game
