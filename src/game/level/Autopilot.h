#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "game/traffic/DrivingRoute.h"
#include "game/traffic/RoutePlanner.h"

namespace game {

class VehicleCamera;

// Drives the player's car to the current mission goal (the object tagged "TP_Point") along the
// roads, through the chase camera's pedal, steering, hand-brake and boost inputs, exactly as a
// player's controls would. It drives only while a level or task is being driven and lets go of
// every input otherwise; backs up and tries again when it is stuck.
class Autopilot : public engine::Component {
 public:
  std::shared_ptr<const RoutePlanner> planner;
  float cruiseSpeed = 20.0f;  // m/s on open road
  float arriveRadius = 3.0f;  // metres: the goal is reached
  DrivingRoute::Limits limits{7.0f, 4.0f};

  void onEnable() override;
  void onDisable() override;
  void onFixedUpdate() override;

 private:
  void drive(VehicleCamera& camera, float forward, float back, float steer, bool handBrake);
  void release();
  void planTo(engine::Vec3 from, engine::Vec3 goal);

  DrivingRoute route_;
  engine::Vec3 plannedGoal_{1e9f};
  float replanAt_ = 0;
  float stuckFor_ = 0;
  float reverseFor_ = 0;
  bool driving_ = false;
};

}  // namespace game
