/*
 * Places the traffic on lanes, then on each fixed step picks every active car's level of detail
 * and times its troubles until it has to be put back on a lane. spawn() fills cars_ and watches_
 * together, so one index means the same car in both. inPlayerSight() governs both the switch to
 * lane following and the choice of a recovery place. Spawning and recovery draw from the same
 * rng_, so an extra draw anywhere shifts all later ones.
 */
#include "game/traffic/TrafficSystem.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/TrafficRandom.h"
#include "game/traffic/VehicleEngineSound.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kPlayerLookupInterval = 1.0f;  // seconds between searches while there is none
constexpr float kOverturnedUp = 0.3f;          // a car whose up points lower lies on its side
constexpr int kRoadCheckSteps = 10;            // steps between off-road checks of a car
constexpr int kSpawnTries = 100;
constexpr int kRecoveryCandidates = 32;
constexpr float kClearRadius = 3.5f;           // free room a placed car needs
constexpr float kPlaceAbove = 0.05f;           // a placed car drops onto its wheels
constexpr float kBelowWorld = -10.0f;          // a car this far under the ground has fallen out
constexpr float kWheelsBand = 20.0f;           // metres inside physicsRange before the wheels come back

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

void setLayerOfTree(engine::SceneObject& o, int layer) {
  o.setLayer(layer);
  for (engine::SceneObject* child : o.transform().children()) setLayerOfTree(*child, layer);
}

}  // namespace

// Seeding has to precede spawn(), which draws places and speeds from rng_.
void TrafficSystem::onStart() {
  rng_.seed(seed);
  spawn();
}

// The tag search runs only while the reference is empty, and then at most once per interval, so
// calling this for every car on every step stays cheap.
engine::SceneObject* TrafficSystem::playerObject() {
  const float now = static_cast<float>(engine().time().time());
  if (!player && now >= playerLookupAt_) {
    player = engine().scenes().findWithTag("Player");
    playerLookupAt_ = now + kPlayerLookupInterval;
  }
  return player.get();
}

// Without a player nothing is in sight. The near test comes first, so a positive nearSight also
// keeps the division by distance away from zero. With the default 75 degrees the cosine limit is
// about 0.26: a point 100 m away and 80 degrees off the heading gives 0.17 and is unseen.
bool TrafficSystem::inPlayerSight(Vec3 position) {
  const engine::SceneObject* p = playerObject();
  if (!p) return false;
  const Vec3 offset = flat(position - p->transform().position());
  const float distance = glm::length(offset);
  if (distance < nearSight) return true;
  if (distance > farSight) return false;
  const Vec3 heading = flat(p->transform().forward());
  const float headingLength = glm::length(heading);
  if (headingLength < 1e-4f) return true;  // looking straight up or down: assume it sees
  const float cosine = glm::dot(offset / distance, heading / headingLength);
  return cosine >= std::cos(glm::radians(sightAngle));
}

// Tries three spacings in turn, 40, 20 and 7 m by default, with up to 100 random lane points for
// each. Returns nothing at once when the planner has no lanes, or after all 300 draws fail.
std::optional<LanePose> TrafficSystem::spawnPoint(const std::vector<Vec3>& taken) {
  const engine::SceneObject* p = playerObject();
  // Spread out as far as the lanes allow, closer together only when they do not.
  for (const float spacing : {spawnSpacing, spawnSpacing * 0.5f, kClearRadius * 2.0f}) {
    for (int i = 0; i < kSpawnTries; ++i) {
      const auto pose = planner->randomLanePoint(rng_);
      if (!pose) return std::nullopt;
      if (p && glm::length(flat(pose->position - p->transform().position())) < spawnClearance) continue;
      bool crowded = false;
      for (const Vec3& other : taken) crowded = crowded || glm::length(flat(pose->position - other)) < spacing;
      if (!crowded) return pose;
    }
  }
  return std::nullopt;
}

void TrafficSystem::spawn() {
  if (!planner || carModels.empty()) return;
  // The cars' hooks run once each is placed and wired.
  engine::Engine::BuildBatch batch(engine());
  std::vector<Vec3> taken;
  for (int i = 0; i < carCount; ++i) {
    const auto pose = spawnPoint(taken);
    // With no room for this car the spawning ends, so there may be fewer cars than carCount.
    if (!pose) break;
    taken.push_back(pose->position);
    engine::SceneObject& car = object().createChild("TrafficCar" + std::to_string(i));
    carModels[static_cast<std::size_t>(i) % carModels.size()](car);
    // Has to follow the model call, which creates the children that need the layer too.
    setLayerOfTree(car, kTrafficLayer);
    car.transform().setPositionAndRotation(pose->position + engine::kUp * kPlaceAbove, engine::lookRotation(pose->forward));
    auto& driver = car.addComponent<AiCarDriver>();
    driver.planner = planner;
    driver.routeChoice = AiCarDriver::RouteChoice::Cruise;
    // Gives each car its own seed: traffic seed 2 and car 3 make 15841. The arithmetic is
    // unsigned, so a large seed wraps around.
    driver.seed = seed * 7919u + static_cast<std::uint32_t>(i);
    driver.targetSpeed = engine::lerpClamped(minCruiseSpeed, maxCruiseSpeed, unitDraw(rng_));
    driver.obstacleMask = obstacleMask;
    car.addComponent<VehicleEngineSound>();
    cars_.emplace_back(driver);
    watches_.emplace_back();
  }
}

void TrafficSystem::onFixedUpdate() {
  const bool checkRoad = ++step_ % kRoadCheckSteps == 0;
  const float dt = engine().time().fixedDeltaTime();
  for (std::size_t i = 0; i < cars_.size(); ++i) {
    AiCarDriver* car = cars_[i].get();
    // An inactive car is skipped entirely, so its timers hold their values instead of resetting.
    if (!car || !car->object().activeInHierarchy()) continue;
    chooseDetail(*car);
    watch(*car, watches_[i], checkRoad, dt);
  }
}

void TrafficSystem::chooseDetail(AiCarDriver& car) {
  const engine::SceneObject* p = playerObject();
  bool far = false;
  if (p && car.isActiveAndEnabled()) {
    const Vec3 at = car.transform().position();
    // The band stops a car near the limit from flipping back and forth. By default it leaves its
    // wheels beyond 220 m and gets them back only at 200 m or nearer.
    const float range = car.laneFollowing() ? physicsRange - kWheelsBand : physicsRange;
    far = glm::length(flat(at - p->transform().position())) > range && !inPlayerSight(at);
  }
  car.setLaneFollowing(far);
}

// Each timer grows while its trouble lasts and falls to zero once the trouble is found gone, so
// only an unbroken spell leads to recovery. Slowness counts only while the driver wants to move,
// which spares a car that is waiting on purpose.
void TrafficSystem::watch(AiCarDriver& car, Watch& w, bool checkRoad, float dt) {
  const engine::Rigidbody* body = engine::attachedRigidbody(car.object());
  const float speed = body ? glm::length(body->velocity()) : 0.0f;
  w.slow = car.wantsToMove() && speed < stuckSpeed ? w.slow + dt : 0.0f;
  w.overturned = car.transform().up().y < kOverturnedUp ? w.overturned + dt : 0.0f;
  // The road is tested on every tenth step, so each failed test adds ten steps of time; between
  // tests the timer keeps its value.
  if (checkRoad && planner)
    w.offRoad = planner->onRoad(car.transform().position()) ? 0.0f : w.offRoad + dt * kRoadCheckSteps;
  // Written as a negated comparison so that a NaN height also counts as fallen.
  const bool fallen = !(car.transform().position().y > kBelowWorld);
  if (fallen || w.slow > stuckSeconds || w.overturned > overturnedSeconds || w.offRoad > offRoadSeconds) {
    // Whether or not a place was free, the car gets the full time again before the next try.
    recover(car);
    w = {};
  }
}

// Only colliders attached to a rigidbody block a place, so static ground and buildings do not.
// `except` keeps a car from being blocked by its own body. Without a physics module every place is
// free.
bool TrafficSystem::clear(Vec3 position, const AiCarDriver* except) {
  auto* physics = engine().module<engine::PhysicsModule>();
  if (!physics) return true;
  for (const engine::Ref<engine::Collider>& c :
       physics->overlapSphere(position + engine::kUp, kClearRadius, engine::kAllLayers, engine::QueryTriggers::Ignore)) {
    const engine::Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
    if (body && (!except || &body->object() != &except->object())) return false;
  }
  return true;
}

// Prefers the lane point nearest the car; if that is seen or occupied, it takes the closest usable
// one of 32 random draws.
std::optional<LanePose> TrafficSystem::recoveryPoint(const AiCarDriver& car) {
  if (!planner) return std::nullopt;
  const Vec3 at = car.transform().position();
  const auto usable = [&](const LanePose& pose) { return !inPlayerSight(pose.position) && clear(pose.position, &car); };
  if (const auto nearest = planner->nearestLanePoint(at); nearest && usable(*nearest)) return nearest;
  std::optional<LanePose> best;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < kRecoveryCandidates; ++i) {
    const auto pose = planner->randomLanePoint(rng_);
    if (!pose) break;
    const float distance = glm::length(flat(pose->position - at));
    // Distance is compared first, so the sight and overlap tests run only for a candidate that
    // would improve on the best.
    if (distance < bestDistance && usable(*pose)) {
      best = pose;
      bestDistance = distance;
    }
  }
  return best;
}

// When no place is found the car is left untouched. Otherwise its velocities are cleared, or it
// would carry its old motion to the new place, and replan() comes after the move, when the car
// already stands there.
bool TrafficSystem::recover(AiCarDriver& car) {
  const auto pose = recoveryPoint(car);
  if (!pose) return false;
  car.setLaneFollowing(false);  // put down at rest on its wheels
  car.transform().setPositionAndRotation(pose->position + engine::kUp * kPlaceAbove, engine::lookRotation(pose->forward));
  if (auto* body = car.object().getComponent<engine::Rigidbody>()) {
    body->setVelocity(Vec3(0.0f));
    body->setAngularVelocity(Vec3(0.0f));
  }
  car.replan();
  ++recoveries_;
  return true;
}

}  // namespace game
