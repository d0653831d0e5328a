#pragma once
#include <cstddef>
#include <vector>

#include "game/traffic/RoutePlanner.h"

namespace game {

// The route an AI driver is on: its points with their distances from the start, the fastest
// speed each point allows (lane limit, junction crossing, bend), and how far along the car is.
// Distances are measured in the ground plane. The route ends in a stop.
class DrivingRoute {
 public:
  struct Limits {
    float junctionSpeed = 8.0f;         // m/s inside junctions
    float lateralAcceleration = 3.5f;   // m/s² allowed in bends
  };

  // Starts over on `points`.
  void assign(std::vector<RoutePoint> points, const Limits& limits);
  // Carries the route on with `points` (the first one continues from the current end).
  void append(const std::vector<RoutePoint>& points, const Limits& limits);
  void clear();

  bool empty() const { return points_.size() < 2; }
  float progress() const { return progress_; }
  float length() const { return along_.empty() ? 0.0f : along_.back(); }
  float remaining() const { return length() - progress_; }
  engine::Vec3 end() const { return points_.empty() ? engine::Vec3(0.0f) : points_.back().position; }
  const std::vector<RoutePoint>& points() const { return points_; }

  // Moves the progress to the point of the route nearest `position`, looking only a short
  // way ahead of where it was, so a route that passes a place twice is not cut short.
  void track(engine::Vec3 position);
  // The point `along` metres from the start, clamped to the ends.
  engine::Vec3 pointAt(float along) const;
  // The fastest speed now from which the car can still slow to every later point's speed by
  // the time its front, `nose` metres ahead, is there (and stop at the end) braking at
  // `deceleration`.
  float speedAhead(float deceleration, float nose = 0.0f) const;
  // Whether the stretch from `from` to `to` metres (from the start) crosses a junction.
  bool crossesJunction(float from, float to) const;
  // The fastest speed point `index` allows.
  float pointSpeed(std::size_t index) const { return speeds_[index]; }

 private:
  void recomputeSpeeds(std::size_t from, const Limits& limits);
  // Drops points long passed so that an endless cruise keeps a bounded route.
  void dropPassed();

  std::vector<RoutePoint> points_;
  std::vector<float> along_;   // distance of each point from the start
  std::vector<float> speeds_;  // fastest speed at each point
  std::size_t segment_ = 0;    // the segment the car is on: points_[segment_] to the next
  float progress_ = 0.0f;
};

}  // namespace game
