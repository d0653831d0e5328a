#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"
#include "game/traffic/DrivingRoute.h"
#include "game/traffic/RoutePlanner.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

// "Speed" as the game shows it: world units per second times this.
inline constexpr float kSpeedUnitsPerMetrePerSecond = 2.7f;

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

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFixedUpdate() override;

 private:
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    bool steers = false;
  };

  // Drivers enabled in the running scenes, to look at each other's paths.
  static std::vector<engine::Ref<AiCarDriver>>& liveDrivers();

  void plan();
  void extendCruise();
  std::optional<engine::Vec3> nextDestination(engine::Vec3 from);
  std::optional<engine::Vec3> fleeDestination(engine::Vec3 from);
  float steering(engine::Vec3 position, engine::Vec3 forward, float speed);
  // The fastest speed that keeps the gap to anything ahead in the direction of travel.
  float clearSpeed(engine::Vec3 position, engine::Vec3 direction, float speed);
  // The fastest speed that stops short of where another driver, due there first, crosses.
  float giveWaySpeed(engine::Vec3 position, float speed);
  void drive(float forwardSpeed, float steerDegrees);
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
  float steer_ = 0.0f;
  float desired_ = 0.0f;
  float obstacle_ = -1.0f;
  engine::Ref<AiCarDriver> givingWayTo_;
  float giveWayAt_ = 0.0f;  // along the route: where it stops for givingWayTo_
  int giveWayPhase_ = 0;    // steps until the crossing paths are looked at again
};

}  // namespace game
