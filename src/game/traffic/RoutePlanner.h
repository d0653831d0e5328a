#pragma once
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// One point of a drivable route: lane-centred, with the lane's speed limit (metres per
// second) and whether the stretch from it to the next point crosses a junction.
struct RoutePoint {
  engine::Vec3 position{0.0f};
  float speedLimit = 13.9f;
  bool junction = false;
};

// A place on a lane and the way its traffic runs there.
struct LanePose {
  engine::Vec3 position{0.0f};
  engine::Vec3 forward{0.0f, 0.0f, 1.0f};
};

// What an AI driver knows of the roads: the scenes' author implements it on the town's road
// graph, so the game's drivers never see the city's own types.
class RoutePlanner {
 public:
  virtual ~RoutePlanner() = default;

  // Points from the lane nearest `from` to the lane nearest `to`, in driving order, with the
  // junction crossings rounded into turns a car can take. Empty when there is no way.
  virtual std::vector<RoutePoint> route(engine::Vec3 from, engine::Vec3 to) const = 0;
  // A point of a town lane away from its ends; none without lanes.
  virtual std::optional<LanePose> randomLanePoint(std::mt19937& rng) const = 0;
  // The lane point nearest to `position`, seen from above; none without lanes.
  virtual std::optional<LanePose> nearestLanePoint(engine::Vec3 position) const = 0;
  // On the carriageway (a road or a junction), seen from above.
  virtual bool onRoad(engine::Vec3 position) const = 0;
};

}  // namespace game
