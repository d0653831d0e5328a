#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "game/traffic/DrivingRoute.h"
#include "game/shell/SpeedUnits.h"
#include "game/traffic/RoutePlanner.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

// Drives the car it sits on (a Rigidbody on wheel colliders: the front ones steer, all of
// them drive and brake) along lanes of the road graph: pure pursuit on the route's points for
// the steering, and throttle and brake toward the target speed, slowed for bends, junctions,
// the end of the route and whatever is ahead in its lane. Disabled, it stands on its brakes.
class AiCarDriver : public engine::Component {
 public:
  enum class RouteChoice {
    Cruise,       // random destinations, one after another, for ever
    Destination,  // to `destination`, then stop
    Flee,         // destinations away from `fleeFrom`, for ever
    FollowRoute,  // through `waypoints` in order, then stop
  };

  RouteChoice routeChoice = RouteChoice::Cruise;
  std::shared_ptr<const RoutePlanner> planner;
  float targetSpeed = 40;  // speed units
  engine::Vec3 destination{0.0f};
  std::vector<engine::Vec3> waypoints;
  engine::Ref<engine::SceneObject> fleeFrom;
  // A fleeing driver keeps to the streets it was found in: its destinations lie within this
  // many metres of where it set off (0: anywhere in town). It speeds up as `fleeFrom` closes
  // in: from `targetSpeed` with the pursuer `pursuedFrom` metres away or farther, evenly up to
  // `pursuedSpeed` (speed units) with it `pursuedWithin` metres away or nearer.
  float fleeRange = 0;
  float pursuedSpeed = 0;
  float pursuedWithin = 30;
  float pursuedFrom = 30;
  // The lanes' speed limits times this on its routes (a fleeing driver does not keep to them).
  float laneLimitFactor = 1;
  std::uint32_t seed = 1;

  float maxSteerAngle = 38;      // degrees
  float steerRate = 180;         // degrees per second the wheels turn
  float maxMotorTorque = 450;    // N·m per wheel
  float maxBrakeTorque = 900;    // N·m per wheel
  float deceleration = 3;        // m/s², planned braking
  DrivingRoute::Limits limits;
  float followGap = 5;           // metres kept to a standing car ahead
  int obstacleMask = engine::kAllLayers;

  // Forgets the route and plans afresh from the fields (after changing them at run time, or
  // after the car has been moved).
  void replan();
  // A Destination or FollowRoute drive has reached its end.
  bool arrived() const { return arrived_; }
  // Enabled with somewhere to go: standing still now means being held up.
  bool wantsToMove() const;
  // Current speed in speed units.
  float speed() const;
  // The speed it is aiming for this step, in speed units.
  float desiredSpeed() const { return desired_ * kSpeedUnitsPerMetrePerSecond; }
  // Distance in metres to what holds it up ahead, or a negative value when the lane is clear.
  float obstacleDistance() const { return obstacle_; }
  // The driver it is waiting for where their paths cross, or null.
  AiCarDriver* givingWayTo() const { return givingWayTo_.get(); }
  const DrivingRoute& route() const { return route_; }

  // Far from anyone who could see or touch it, a car need not drive on its wheels: it follows
  // its route as a pose moved at its speed (its body kinematic, still there for casts and
  // overlaps, its wheels off), slowing, queueing and giving way as it would on them. Switched
  // back, it drives on from where it is with the speed it had along its lane. Whatever else
  // moves it, or something standing in its lane just ahead, gives it its wheels back at once,
  // and for a while it refuses to leave them; so does a car standing on them.
  void setLaneFollowing(bool on);
  bool laneFollowing() const { return laneFollowing_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFixedUpdate() override;

 private:
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    bool steers = false;
  };
  // A point of the route ahead as the give-way checks compare them; `along` from the route's
  // start, so that the samples stay true while the car moves on.
  struct PathSample {
    engine::Vec3 point;
    engine::Vec3 direction;
    float along;
  };

  // Drivers enabled in the running scenes, to look at each other's paths, and a count of the
  // list's changes.
  static std::vector<engine::Ref<AiCarDriver>>& liveDrivers();
  static std::uint64_t& liveDriversChanges();
  struct NearbyDrivers;
  // Indices in liveDrivers(), ascending, of every driver that may come within `look` plus its
  // own look ahead of `position` (and some farther ones).
  const std::vector<int>& driversNear(engine::Vec3 position, float look);

  void plan();
  void extendCruise();
  // Appends a planned leg with the lane limits scaled by laneLimitFactor.
  void appendLeg(std::vector<RoutePoint> leg);
  // What it aims for before the road's own limits: targetSpeed, quicker the closer it is chased.
  float cruiseTarget() const;
  std::optional<engine::Vec3> nextDestination(engine::Vec3 from);
  std::optional<engine::Vec3> fleeDestination(engine::Vec3 from);
  float steering(engine::Vec3 position, engine::Vec3 forward, float speed);
  // The fastest speed that keeps the gap to anything ahead in the direction of travel.
  float clearSpeed(engine::Vec3 position, engine::Vec3 direction, float speed);
  // The fastest speed that stops short of where another driver, due there first, crosses.
  float giveWaySpeed(engine::Vec3 position, float speed);
  // The route `look` metres ahead as samples, made at most once per give-way check.
  const std::vector<PathSample>& pathAhead(float look);
  void drive(float forwardSpeed, float steerDegrees);
  // One step along the lane without wheels, toward the desired speed.
  void glide(float dt);
  // Something else moved the car since its last glide.
  bool movedFromGlide() const;
  void useWheels(bool on);
  void holdStill();

  engine::Ref<engine::Rigidbody> body_;
  std::vector<Wheel> wheels_;
  float wheelBase_ = 2.6f;
  float rearAxle_ = -1.3f;  // along the car from its origin
  float nose_ = 2.3f;       // from the origin to the front of the body
  std::mt19937 rng_;
  DrivingRoute route_;
  bool planned_ = false;
  bool arrived_ = false;
  float retryAt_ = 0.0f;  // time of the next try after a failed plan
  std::optional<engine::Vec3> fleeStart_;  // where a flight began
  float steer_ = 0.0f;
  float desired_ = 0.0f;
  float obstacle_ = -1.0f;
  engine::Ref<AiCarDriver> givingWayTo_;
  float giveWayAt_ = 0.0f;  // along the route: where it stops for givingWayTo_
  int giveWayPhase_ = 0;    // steps until the crossing paths are looked at again
  std::vector<PathSample> pathAhead_;
  float pathAheadLook_ = 0.0f;
  double pathAheadAt_ = -1.0;  // time the samples were made
  bool laneFollowing_ = false;
  float laneSpeed_ = 0.0f;      // m/s along the lane while following it
  float glideHeight_ = 0.0f;    // of the car's origin over the lane
  bool glided_ = false;         // glidePosition_ and glideRotation_ hold the last glide's pose
  engine::Vec3 glidePosition_{0.0f};
  engine::Quat glideRotation_{1, 0, 0, 0};
  double wheelsUntil_ = -1.0;   // time before which it keeps its wheels
  int laneCastPhase_ = 0;       // steps until a lane-following car looks ahead again
  float laneClearSpeed_ = 0.0f;
  float staticAhead_ = -1.0f;   // metres to a fixed obstacle in the lane, negative when none
};

}  // namespace game
