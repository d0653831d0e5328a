#pragma once
#include <functional>
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "game/traffic/RoutePlanner.h"

namespace game {

// Puts a car back on the road when it has left the world: fallen below the ground, got out of
// the playable area, or lain on its roof or side for a few seconds. It goes onto the nearest
// lane, facing the way that lane's traffic runs, at rest. The player's reset asks it too: a car
// off the road, or one that has not moved for a few seconds, goes onto the nearest lane.
class CarRecovery : public engine::Component {
 public:
  using LaneFinder = std::function<std::optional<LanePose>(engine::Vec3)>;
  // A car whose up axis points lower than this is on its side or roof.
  static constexpr float kOverturnedUp = 0.3f;
  static constexpr float kPlaceAbove = 0.1f;

  LaneFinder nearestLane;  // scene-given; without it the car goes back where it started
  // The playable box; leaving it (below min.y, or past the sides) is leaving the world.
  engine::Vec3 areaMin{-std::numeric_limits<float>::infinity(), -20.0f, -std::numeric_limits<float>::infinity()};
  engine::Vec3 areaMax{std::numeric_limits<float>::infinity()};
  float overturnedSeconds = 3.0f;
  // Farther than this (m) from the nearest lane's centre the car is off the road.
  float offRoadDistance = 3.5f;
  // Slower than kStillSpeed (m/s) for this long, the car has not moved: it is stuck.
  float stuckSeconds = 3.0f;
  static constexpr float kStillSpeed = 0.5f;

  int recoveries() const { return recoveries_; }
  // Moves the car onto the nearest lane now.
  void recover();
  // The player's reset: a car off the road or stuck goes onto the nearest lane (true); one on the
  // road that moves is left to be righted where it is (false).
  bool putBackIfLost();
  bool offRoad() const;
  bool stuck() const { return still_ >= stuckSeconds; }

  void onStart() override;
  void onFixedUpdate() override;

 private:
  bool outsideWorld(engine::Vec3 position) const;

  LanePose start_;
  float overturned_ = 0;
  float still_ = 0;  // seconds slower than kStillSpeed
  int recoveries_ = 0;
};

}  // namespace game
