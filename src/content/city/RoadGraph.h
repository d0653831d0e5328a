#pragma once
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace content {

// A lane of one road, driven in the order of its points (right-hand traffic: it lies
// `offset` metres to the right of its road's centre line). Lanes end at the edge of a
// junction; `next` lists the lanes a car may take across that junction.
struct Lane {
  int from = -1, to = -1;  // node indices
  int road = -1;           // the road it belongs to (the other direction shares it)
  std::vector<engine::Vec3> points;
  float offset = 0;
  float speedLimit = 13.9f;  // metres per second
  float length = 0;
  std::vector<int> next;
};

// A named spot: the police station, parking bays, the crash field, spawn points. `size` is
// the extent across (x) and along (z) its heading; `yaw` in degrees, 0 facing +Z.
struct Place {
  std::string name;
  engine::Vec3 position{0.0f};
  float yaw = 0;
  engine::Vec3 size{0.0f};
  engine::Quat rotation() const { return engine::quatFromEuler({0.0f, yaw, 0.0f}); }
};

// A point on a lane.
struct LanePoint {
  int lane = -1;
  float along = 0;  // metres from the lane's start
  engine::Vec3 position{0.0f};
  float distance = 0;  // from the point that was asked about
};

// The town's roads as a directed graph: junction nodes joined by lanes. Used to place
// things, plan routes and pick destinations.
class RoadGraph {
 public:
  int addNode(engine::Vec3 position);
  // Fills in the lane's length.
  int addLane(Lane lane);
  void connect(int fromLane, int toLane);
  void addPlace(Place place);

  const std::vector<engine::Vec3>& nodes() const { return nodes_; }
  const std::vector<Lane>& lanes() const { return lanes_; }
  const std::vector<Place>& places() const { return places_; }
  const Place* place(std::string_view name) const;

  // The lane point nearest to `position` (horizontally); none without lanes.
  std::optional<LanePoint> nearestLane(engine::Vec3 position) const;
  // Lane-centred waypoints from the lane point nearest `from` to the one nearest `to`, by the
  // quickest way the lanes allow (A* on travel time at the speed limits). Empty when there
  // is no way.
  std::vector<engine::Vec3> route(engine::Vec3 from, engine::Vec3 to) const;
  // A point on a lane, every metre of lane equally likely; none without lanes.
  std::optional<LanePoint> randomDestination(std::mt19937& rng) const;

 private:
  std::vector<int> laneSequence(const LanePoint& start, const LanePoint& goal) const;

  std::vector<engine::Vec3> nodes_;
  std::vector<Lane> lanes_;
  std::vector<Place> places_;
  float totalLaneLength_ = 0;
  float maxSpeedLimit_ = 0;
};

}  // namespace content
