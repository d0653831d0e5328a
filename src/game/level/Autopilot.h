#pragma once
#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "game/level/AutopilotCorners.h"
#include "game/traffic/DrivingRoute.h"
#include "game/traffic/RoutePlanner.h"

namespace engine {
class Rigidbody;
}

namespace game {

class VehicleCamera;

// Drives the player's car to the current mission goal (the object tagged "TP_Point") along the
// roads, through the chase camera's pedal, steering, hand-brake and boost inputs, exactly as a
// player's controls would. A goal that is a vehicle is chased up to its tail (to arrest it) or
// followed at the target's distance (to escort it); bays and volumes are driven into. It drives
// only while a level or task is being driven and lets go of every input otherwise. It sees what
// a driver sees through the windscreen: a slower vehicle in its lane is passed one lane over
// when that lane is clear and followed when it is not; bends are taken at the speed of the line
// a car drives through them and crossings straight on at speed; stuck, it backs up and carries
// on along its route (out of a jam it looks for another way), and wedged off the road or in
// the same place again and again, it presses the reset. A suspect is headed off where it is
// going, and one that got behind it is turned round for in the road; a car it escorts is met
// from behind.
class Autopilot : public engine::Component {
 public:
  static constexpr float kBendsPlannedApart = 1000.0f;  // m/s²: the route's own plan ignores bends
  std::shared_ptr<const RoutePlanner> planner;
  float cruiseSpeed = 28.0f;  // m/s on open road
  float arriveRadius = 3.0f;  // metres: the goal is reached
  // Straight over a crossing at up to this speed; the bends are the corner plan's.
  DrivingRoute::Limits limits{13.0f, kBendsPlannedApart};
  CornerPlan corners;

  void onEnable() override;
  void onDisable() override;
  void onFixedUpdate() override;

 private:
  void drive(VehicleCamera& camera, float forward, float back, float steer, bool handBrake);
  void release();
  // A new route to `goal`; with `keepCurrent`, taken only when it is clearly shorter than the
  // route it is on.
  void planTo(engine::Vec3 from, engine::Vec3 goal, bool keepCurrent);
  // A moving body (not its own, not the one it follows) ahead along `direction` from `from`
  // within `reach` metres: its distance and its speed along the direction.
  struct Blocker {
    float distance;
    float speed;
  };
  std::optional<Blocker> blockerAhead(engine::Vec3 from, engine::Vec3 direction, float reach,
                                      const engine::Rigidbody* own, const engine::Rigidbody* quarry) const;
  // Moves over a lane to pass a slower vehicle and back once past it; the speed the way ahead
  // allows.
  // Metres from `position` to the nearest of the route's points around its progress, behind
  // it too (where the car backed out to).
  float fromRoute(engine::Vec3 position) const;
  // The straight line between two points runs on the road all the way.
  bool roadBetween(engine::Vec3 from, engine::Vec3 to) const;
  // The route's next `span` metres, `over` metres to its right, are all road.
  bool roadOver(float over, float span) const;
  // Nothing at all (vehicles, posts, walls) along `direction` within `reach` metres.
  bool clearLane(engine::Vec3 from, engine::Vec3 direction, float reach) const;
  float passTraffic(engine::Vec3 position, engine::Vec3 heading, float speed, float wanted,
                    const engine::Rigidbody* own, const engine::Rigidbody* quarry);

  DrivingRoute route_;
  engine::Vec3 plannedGoal_{1e9f};
  float replanAt_ = 0;
  float stuckFor_ = 0;
  float reverseFor_ = 0;
  float resetFor_ = 0;          // seconds left standing for the reset
  float turnLock_ = 0;          // full lock (-1 left, 1 right) while turning round, else 0
  float turnFor_ = 0;           // seconds left for turning round
  float reverseLock_ = 0;       // steering while backing up: 0 the other way from the aim, else full lock
  int stuckTries_ = 0;          // times stuck again in the same place
  engine::Vec3 stuckAt_{1e9f};  // where it was last stuck
  bool driving_ = false;
  float shift_ = 0;           // metres to the right of the route it drives at now
  float shiftTarget_ = 0;     // metres to the right it is moving to
  float passLeft_ = 0;        // metres still to drive beside what it passes
  bool held_ = false;          // waiting behind something it cannot pass
  bool detourWanted_ = false;  // backed out of a jam: the next plan may go another way
};

}  // namespace game
