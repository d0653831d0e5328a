/*
 * Drives one car along planned lanes, a fixed step at a time. Enabling only marks the route as
 * unplanned; the first physics step plans it from the public fields, and endless choices keep
 * adding legs before it runs out. Each step then finds the car's progress on the route, takes the
 * lowest of several speed caps as the wanted speed, and passes it either to the wheels or to a
 * kinematic glide along the lane. The route, the wanted speed and the steering angle serve both
 * ways of moving, so the car can change between them mid-route. Enabled drivers also share one
 * list, through which they give way to each other.
 */
#include "game/traffic/AiCarDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kExtendAhead = 60.0f;     // a cruise plans its next leg this far before the end
constexpr float kRetryDelay = 1.0f;       // seconds before another try after a failed plan
constexpr float kMinLegLength = 150.0f;   // cruise destinations at least this far away
constexpr int kDestinationTries = 6;
constexpr int kFleeCandidates = 12;
constexpr int kFleeTries = 64;            // lane points drawn to find candidates within range
constexpr float kArrivedWithin = 1.5f;    // metres before the end of a route
constexpr float kScanRadius = 0.8f;
constexpr float kScanHeight = 1.0f;       // above the car's origin, clear of kerbs
constexpr float kStandingGap = 1.5f;      // closest it comes to a car ahead
constexpr float kHoldBelow = 0.3f;        // m/s: wanted speed that means standing
constexpr float kThrottlePerSpeed = 0.5f;  // share of full throttle per m/s too slow
// The brake starts only beyond the coast band, so it comes in at about half force: 0.6 m/s too
// fast gives 0.6 of full brake, and 1 m/s or more gives all of it.
constexpr float kBrakePerSpeed = 1.0f;     // share of full brake per m/s too fast
constexpr float kCoastBand = 0.5f;         // m/s too fast that it only rolls off
// Following its lane without wheels.
constexpr float kGlideAcceleration = 2.5f;  // m/s², about what the wheels give a cruising car
constexpr float kHeadingSpan = 2.0f;        // metres either side whose chord gives the heading
constexpr float kMovedBy = 0.05f;           // metres or so: more is someone else's move
constexpr int kLaneCastSteps = 5;           // steps between its looks ahead
constexpr float kHandBackReach = 12.0f;     // metres: a fixed obstacle this near needs wheels
constexpr double kKeepWheelsFor = 5.0;      // seconds after such a hand-back
constexpr float kMovingOff = 1.0f;          // m/s along its lane before it may leave its wheels

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

// The fallback keeps a vertical or near-zero vector from being divided by its vanishing length.
Vec3 flatDirection(Vec3 v, Vec3 fallback) {
  const Vec3 f = flat(v);
  const float length = glm::length(f);
  return length > 1e-4f ? f / length : fallback;
}

}  // namespace

// Measures the car from its own parts. A wheel ahead of the origin in the car's frame steers, and
// the axles are the mean positions of the two groups: fronts at z 1.4 and backs at -1.2 give a
// rear axle at -1.2 and a wheelbase of 2.6.
void AiCarDriver::onCreate() {
  body_ = object().getComponent<engine::Rigidbody>();
  rng_.seed(seed);
  float front = 0, back = 0;
  int fronts = 0, backs = 0;
  for (engine::WheelCollider* w : object().getComponentsInChildren<engine::WheelCollider>(true)) {
    const float z = transform().inverseTransformPoint(w->transform().position()).z;
    const bool steers = z > 0;
    wheels_.push_back({w, steers});
    (steers ? front : back) += z;
    ++(steers ? fronts : backs);
  }
  // With wheels on one side of the origin only, the default axle figures stay, which also avoids
  // dividing by a count of zero.
  if (fronts > 0 && backs > 0) {
    rearAxle_ = back / float(backs);
    wheelBase_ = front / float(fronts) - rearAxle_;
  }
  if (auto* box = object().getComponent<engine::BoxCollider>()) nose_ = box->center().z + box->size().z * 0.5f;
}

void AiCarDriver::onEnable() {
  replan();
  liveDrivers().emplace_back(this);
  ++liveDriversChanges();
}

// Brakes are set here because no further step will do it, and the list is swept of dead references
// along with this driver.
void AiCarDriver::onDisable() {
  holdStill();
  desired_ = 0;
  givingWayTo_ = nullptr;
  auto& live = liveDrivers();
  live.erase(std::remove_if(live.begin(), live.end(), [this](const engine::Ref<AiCarDriver>& d) { return !d || d == this; }),
             live.end());
  // driversNear() caches indices into the list, so each change to the list must be counted or
  // those indices would point at the wrong drivers.
  ++liveDriversChanges();
}

// Resets the plan but not the motion: speed, wheels and lane following carry on, and the next
// physics step calls plan().
void AiCarDriver::replan() {
  planned_ = false;
  fleeStart_.reset();
  arrived_ = false;
  route_.clear();
  pathAhead_.clear();
  // A negative time makes pathAhead() sample again; otherwise points of the old route could still
  // be compared for a few steps.
  pathAheadAt_ = -1.0;
}

bool AiCarDriver::wantsToMove() const { return isActiveAndEnabled() && !route_.empty() && !arrived_; }

float AiCarDriver::speed() const {
  const engine::Rigidbody* body = body_.get();
  return body ? glm::length(body->velocity()) * kSpeedUnitsPerMetrePerSecond : 0.0f;
}

// The flag is set before anything can fail, so a Destination or FollowRoute plan is attempted once
// per replan(). Endless choices get further tries from onFixedUpdate().
void AiCarDriver::plan() {
  planned_ = true;
  if (!planner) return;
  if (routeChoice == RouteChoice::Cruise || routeChoice == RouteChoice::Flee) {
    extendCruise();
    return;
  }
  const std::vector<Vec3> legs = routeChoice == RouteChoice::Destination ? std::vector<Vec3>{destination} : waypoints;
  for (const Vec3& goal : legs) {
    // Each leg starts where the route so far ends, so consecutive waypoints join up.
    const Vec3 from = route_.empty() ? transform().position() : route_.end();
    appendLeg(planner->route(from, goal));
  }
}

void AiCarDriver::appendLeg(std::vector<RoutePoint> leg) {
  if (laneLimitFactor != 1.0f)
    for (RoutePoint& p : leg) p.speedLimit *= std::max(laneLimitFactor, 0.0f);
  route_.append(leg, limits);
}

// With targetSpeed 40, pursuedSpeed 80, pursuedWithin 10 and pursuedFrom 30, a pursuer 20 metres
// away gives 60. If pursuedFrom is not the larger, the ramp becomes a step at pursuedWithin,
// returned before the division by a zero span.
float AiCarDriver::cruiseTarget() const {
  const engine::SceneObject* pursuer = fleeFrom.get();
  if (routeChoice != RouteChoice::Flee || !pursuer || pursuedSpeed <= 0) return targetSpeed;
  const float gap = glm::length(flat(pursuer->transform().position() - transform().position()));
  const float from = std::max(pursuedFrom, pursuedWithin);
  if (gap >= from) return targetSpeed;
  if (gap < pursuedWithin || from <= pursuedWithin) return pursuedSpeed;
  return targetSpeed + (pursuedSpeed - targetSpeed) * (from - gap) / (from - pursuedWithin);
}

// Needs a planner, which both callers check. No destination and a leg of fewer than two points
// count alike as failure, and the delay keeps a hopeless search from running on each physics step.
void AiCarDriver::extendCruise() {
  const float now = static_cast<float>(engine().time().time());
  const Vec3 from = route_.empty() ? transform().position() : route_.end();
  const auto goal = nextDestination(from);
  std::vector<RoutePoint> leg;
  if (goal) leg = planner->route(from, *goal);
  if (leg.size() < 2) {
    retryAt_ = now + kRetryDelay;
    return;
  }
  appendLeg(std::move(leg));
}

// Takes the first draw that is far enough away, but keeps the last one if none is, so a small road
// graph still yields a destination. A fleeing driver without a pursuer roams the same way.
std::optional<Vec3> AiCarDriver::nextDestination(Vec3 from) {
  if (routeChoice == RouteChoice::Flee && fleeFrom) return fleeDestination(from);
  std::optional<Vec3> goal;
  for (int i = 0; i < kDestinationTries; ++i) {
    const auto pose = planner->randomLanePoint(rng_);
    if (!pose) return std::nullopt;
    goal = pose->position;
    if (glm::length(flat(*goal - from)) >= kMinLegLength) break;
  }
  return goal;
}

std::optional<Vec3> AiCarDriver::fleeDestination(Vec3 from) {
  const Vec3 pursuer = fleeFrom->transform().position();
  const Vec3 away = flat(from - pursuer);
  // Fixed at the first search and kept until replan(), so fleeRange is measured from one place and
  // does not creep along with the car.
  if (!fleeStart_) fleeStart_ = transform().position();
  std::optional<Vec3> best;
  bool bestAhead = false;
  float bestDistance = -1.0f;
  for (int i = 0, candidates = 0; i < kFleeTries && candidates < kFleeCandidates; ++i) {
    const auto pose = planner->randomLanePoint(rng_);
    if (!pose) break;
    if (fleeRange > 0 && glm::length(flat(pose->position - *fleeStart_)) > fleeRange) continue;
    ++candidates;
    // Places on the far side from the pursuer first, the farthest of them.
    const bool ahead = glm::dot(flat(pose->position - from), away) > 0.0f;
    const float distance = glm::length(flat(pose->position - pursuer));
    // Direction outranks distance: a point 50 metres from the pursuer on the far side beats one
    // 200 metres away on the near side. The starting distance of -1 lets the first candidate
    // through.
    if ((ahead && !bestAhead) || (ahead == bestAhead && distance > bestDistance)) {
      best = pose->position;
      bestAhead = ahead;
      bestDistance = distance;
    }
  }
  return best;
}

void AiCarDriver::onFixedUpdate() {
  engine::Rigidbody* body = body_.get();
  if (!body) return;
  if (!planned_) plan();
  const bool endless = routeChoice == RouteChoice::Cruise || routeChoice == RouteChoice::Flee;
  // The time check also stops a second search in the same step when plan() has just failed.
  if (endless && planner && route_.remaining() < kExtendAhead &&
      static_cast<float>(engine().time().time()) >= retryAt_)
    extendCruise();

  const double now = engine().time().time();
  // Checked before the pose is used, so a car pushed or placed elsewhere is back on its wheels for
  // the rest of this step.
  if (laneFollowing_ && movedFromGlide()) {
    setLaneFollowing(false);
    wheelsUntil_ = now + kKeepWheelsFor;
  }
  const Vec3 position = transform().position();
  const Vec3 forward = flatDirection(transform().forward(), engine::kForward);
  const float forwardSpeed = laneFollowing_ ? laneSpeed_ : glm::dot(body->velocity(), forward);
  obstacle_ = -1.0f;
  if (route_.empty() || arrived_) {
    desired_ = 0;
    laneSpeed_ = 0;
    holdStill();
    return;
  }
  route_.track(position);
  // Endless routes never arrive. Others need both nearness and a speed under 1 m/s, and arrived_
  // then holds until replan().
  if (!endless && route_.remaining() < kArrivedWithin && std::abs(forwardSpeed) < 1.0f) {
    arrived_ = true;
    desired_ = 0;
    laneSpeed_ = 0;
    holdStill();
    return;
  }

  const float steerDegrees = steering(position, forward, forwardSpeed);
  // Aims the sweep at the route 2 metres beyond the nose, so in a bend it looks along the lane and
  // not straight off the road.
  const Vec3 travel = flatDirection(route_.pointAt(route_.progress() + nose_ + 2.0f) - position, forward);
  // Without wheels it looks ahead now and then: nothing it meets can surprise a player there.
  float clear = laneClearSpeed_;
  if (!laneFollowing_ || --laneCastPhase_ <= 0) {
    laneCastPhase_ = kLaneCastSteps;
    clear = laneClearSpeed_ = clearSpeed(position, travel, forwardSpeed);
  }
  // Caps that do not apply are infinite and drop out; the cruise target is finite, so the result
  // is too.
  desired_ = std::min({std::max(cruiseTarget(), 0.0f) / kSpeedUnitsPerMetrePerSecond, route_.speedAhead(deceleration, nose_),
                       clear, giveWaySpeed(position, forwardSpeed)});
  if (laneFollowing_ && staticAhead_ >= 0.0f && staticAhead_ < kHandBackReach) {
    // Lanes are clear in the town; whatever stands in this one is met on the wheels.
    setLaneFollowing(false);
    wheelsUntil_ = now + kKeepWheelsFor;
  }
  if (laneFollowing_) {
    // Kept up to date while gliding, so drive() starts from the present angle when the wheels come
    // back.
    steer_ = steerDegrees;
    glide(engine().time().fixedDeltaTime());
  } else {
    drive(forwardSpeed, steerDegrees);
  }
}

// Does nothing if the state is already right or there is no body. Switching on can also be
// refused, so callers should read laneFollowing() for the outcome.
void AiCarDriver::setLaneFollowing(bool on) {
  engine::Rigidbody* body = body_.get();
  if (on == laneFollowing_ || !body) return;
  if (on && engine().time().time() < wheelsUntil_) return;
  const Vec3 forward = flatDirection(transform().forward(), engine::kForward);
  const float alongLane = glm::dot(body->velocity(), forward);
  // One standing on its wheels may stand against something its look ahead starts beyond.
  if (on && alongLane < kMovingOff) return;
  laneFollowing_ = on;
  if (on) {
    laneSpeed_ = alongLane;
    const float ground = route_.empty() ? transform().position().y : route_.pointAt(route_.progress()).y;
    glideHeight_ = std::clamp(transform().position().y - ground, 0.0f, 0.5f);
    // Forgets the pose of any earlier glide, which movedFromGlide() would otherwise take for a
    // move by someone else.
    glided_ = false;
    laneCastPhase_ = 0;
    body->setKinematic(true);
    useWheels(false);
  } else {
    body->setKinematic(false);
    body->setVelocity(forward * laneSpeed_);
    body->setAngularVelocity(Vec3(0.0f));
    // Comes after setVelocity() because useWheels() reads the body's velocity to set the wheels'
    // spin.
    useWheels(true);
  }
}

void AiCarDriver::useWheels(bool on) {
  const float rolling = on ? glm::length(flat(body_->velocity())) : 0.0f;
  for (Wheel& w : wheels_)
    if (engine::WheelCollider* wheel = w.collider.get()) {
      wheel->setEnabled(on);
      // Metres per second over radius gives radians per second, turned into revolutions per
      // minute: 10 m/s on a 0.35 metre wheel is about 273. The wheels then meet the road already
      // rolling at the car's pace.
      if (on) wheel->setRpm(rolling / std::max(wheel->radius(), 0.01f) * 60.0f / (2.0f * std::numbers::pi_v<float>));
    }
}

bool AiCarDriver::movedFromGlide() const {
  if (!glided_) return false;
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
  const float turned = std::abs(glm::dot(transform().rotation(), glideRotation_));
  return glm::length(transform().position() - glidePosition_) > kMovedBy || turned < 0.9999f;
}

void AiCarDriver::glide(float dt) {
  // Slows at twice the planned deceleration, so it can keep up with caps that were worked out for
  // the planned rate.
  const float rate = desired_ > laneSpeed_ ? kGlideAcceleration : std::max(deceleration, 0.01f) * 2.0f;
  laneSpeed_ = engine::moveTowards(laneSpeed_, desired_, rate * dt);
  const float along = route_.progress() + laneSpeed_ * dt;
  // A chord across the point rounds off the corners between route points; if it has no length, the
  // car keeps its heading.
  const Vec3 chord = route_.pointAt(along + kHeadingSpan) - route_.pointAt(along - kHeadingSpan);
  glidePosition_ = route_.pointAt(along) + engine::kUp * glideHeight_;
  glideRotation_ = engine::lookRotation(flatDirection(chord, flatDirection(transform().forward(), engine::kForward)));
  glided_ = true;
  engine::Rigidbody& body = *body_;
  body.movePosition(glidePosition_);
  body.moveRotation(glideRotation_);
}

// Returns degrees, positive toward the car's right-hand x axis. The point aimed at is 3 metres
// ahead when slow, 6.5 at 10 m/s and at most 14: too near makes a fast car weave, too far makes it
// cut corners.
float AiCarDriver::steering(Vec3 position, Vec3 forward, float speed) {
  // Pure pursuit from the rear axle: the arc through the point a speed-dependent way ahead.
  const float lookahead = std::clamp(1.5f + 0.5f * std::abs(speed), 3.0f, 14.0f);
  const Vec3 rear = position + forward * rearAxle_;
  const Vec3 local = flat(transform().inverseTransformDirection(route_.pointAt(route_.progress() + lookahead) - rear));
  const float distance = glm::length(local);
  if (distance < 1e-3f) return 0.0f;
  const float alpha = std::atan2(local.x, local.z);
  // The steering angle whose arc from the rear axle meets the point. With a wheelbase of 2.6 and a
  // point 6 metres off at 30 degrees, it is atan(2.6 / 6), about 23 degrees.
  const float angle = glm::degrees(std::atan2(2.0f * wheelBase_ * std::sin(alpha), distance));
  const float lock = std::abs(maxSteerAngle);
  return std::clamp(angle, -lock, lock);
}

float AiCarDriver::clearSpeed(Vec3 position, Vec3 direction, float speed) {
  constexpr float kClear = std::numeric_limits<float>::infinity();
  auto* physics = engine().module<engine::PhysicsModule>();
  if (!physics) return kClear;
  const float brake = std::max(deceleration, 0.01f);
  // Following gap plus stopping distance plus a margin: at 10 m/s with the default fields, 5 +
  // 16.7 + 6 metres.
  const float reach = followGap + speed * speed / (2.0f * brake) + 6.0f;
  // Swept from just ahead of the car: a cast reports the body it starts inside, at distance 0.
  const float start = nose_ + kScanRadius + 0.1f;
  const auto hit = physics->sphereCast(position + engine::kUp * kScanHeight + direction * start, kScanRadius, direction,
                                       reach, obstacleMask, engine::QueryTriggers::Ignore);
  // Rewritten by each cast and left alone between them, so a gliding car goes by its latest look.
  staticAhead_ = -1.0f;
  if (!hit) return kClear;
  const engine::Rigidbody* other = hit->rigidbody.get();
  const float gap = start + hit->distance + kScanRadius - nose_;
  if (!other) staticAhead_ = std::max(gap, 0.0f);
  if (!other || other == body_.get()) return kClear;  // kerbs and walls are the steering's business
  obstacle_ = std::max(gap, 0.0f);
  // Only speed along the lane counts; a car coming the other way is treated as standing.
  const float otherSpeed = std::max(0.0f, glm::dot(other->velocity(), direction));
  // The speed from which planned braking matches the other car's by the time the gap is down to
  // followGap. A standing car 17 metres off, with followGap 5 and deceleration 3, allows sqrt(72),
  // about 8.5 m/s.
  if (gap > followGap) return std::sqrt(otherSpeed * otherSpeed + 2.0f * brake * (gap - followGap));
  // Inside followGap it drops below the other's speed so the gap opens again: at 3.25 metres with
  // followGap 5 it is half that speed, and at kStandingGap zero. At followGap itself both formulas
  // agree, so the wanted speed does not jump.
  return otherSpeed * std::clamp((gap - kStandingGap) / std::max(followGap - kStandingGap, 0.01f), 0.0f, 1.0f);
}

void AiCarDriver::drive(float forwardSpeed, float steerDegrees) {
  const float dt = engine().time().fixedDeltaTime();
  steer_ = engine::moveTowards(steer_, steerDegrees, std::abs(steerRate) * dt);
  const float error = desired_ - forwardSpeed;
  const float fullMotor = std::max(maxMotorTorque, 0.0f), fullBrake = std::max(maxBrakeTorque, 0.0f);
  float motor = 0, brake = 0;
  // Holds a nearly stopped car on full brake, where the proportional rules below would let it
  // creep. Otherwise 1 m/s too slow gives half throttle, and slightly too fast gives neither
  // throttle nor brake.
  if (desired_ < kHoldBelow && std::abs(forwardSpeed) < 2 * kHoldBelow) brake = fullBrake;
  else if (error >= 0) motor = fullMotor * std::clamp(error * kThrottlePerSpeed, 0.0f, 1.0f);
  else if (error < -kCoastBand) brake = fullBrake * std::clamp(-error * kBrakePerSpeed, 0.0f, 1.0f);
  for (Wheel& w : wheels_) {
    engine::WheelCollider* wheel = w.collider.get();
    if (!wheel) continue;
    wheel->setSteerAngle(w.steers ? steer_ : 0.0f);
    wheel->setMotorTorque(motor);
    wheel->setBrakeTorque(brake);
  }
}

// Stands in for drive() on steps that end early, replacing the motor torque it last set. The
// steering angle is left as it was.
void AiCarDriver::holdStill() {
  for (Wheel& w : wheels_)
    if (engine::WheelCollider* wheel = w.collider.get()) {
      wheel->setMotorTorque(0);
      wheel->setBrakeTorque(std::max(maxBrakeTorque, 0.0f));
    }
}

}  // namespace game
