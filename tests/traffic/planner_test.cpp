// The AI drivers' view of the shipped town: routes, lane points and the carriageway.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TrafficFixture.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"
#include "content/traffic/RouteShaping.h"

namespace {

using content::CityRoutePlanner;
using engine::Vec3;

// Returns the first junction whose area, grown by `margin` metres on its sides, holds `p` seen
// from above, or null when none does. A negative margin shrinks the area, so -0.5 asks for a point
// clearly inside, while 0.5 also accepts one just outside.
const content::Junction* junctionAt(Vec3 p, float margin = 0.0f) {
  for (const content::Junction& j : shippedTown()->junctions)
    if (j.area().expanded(margin).contains(content::flat(p))) return &j;
  return nullptr;
}

// Height is dropped, so slopes do not count as turns. The two points must differ in x or z: a zero
// vector cannot be normalised and gives NaN.
Vec3 flatDirection(Vec3 a, Vec3 b) { return glm::normalize(Vec3(b.x - a.x, 0, b.z - a.z)); }

// The points either side of route[i], for failure messages.
std::string around(const std::vector<game::RoutePoint>& route, std::size_t i) {
  std::string out;
  // The index is unsigned, so i - 3 would wrap round near the start of the route. For i = 1 in a
  // route of ten points this prints points 0 to 4.
  for (std::size_t k = i > 3 ? i - 3 : 0; k < std::min(route.size(), i + 4); ++k)
    out += (k == i ? "\n> " : "\n  ") + std::to_string(route[k].position.x) + ", " + std::to_string(route[k].position.z);
  return out;
}

// Routes between random lane points of the town, the same ones every run.
std::vector<std::vector<game::RoutePoint>> sampleRoutes(int count) {
  // The fixed seed makes a failure repeatable, and a call with a smaller count yields the first
  // routes of a larger one.
  std::mt19937 rng(17);
  std::vector<std::vector<game::RoutePoint>> routes;
  while (static_cast<int>(routes.size()) < count) {
    const auto from = townPlanner()->randomLanePoint(rng), to = townPlanner()->randomLanePoint(rng);
    auto route = townPlanner()->route(from->position, to->position);
    // A pair with no way between its ends is dropped and another drawn, so callers get exactly
    // `count` non-empty routes.
    if (!route.empty()) routes.push_back(std::move(route));
  }
  return routes;
}

TEST(CityRoutePlanner, RoutesStayOnTheCarriagewayAndTurnNoTighterThanACarCan) {
  for (const auto& route : sampleRoutes(60)) {
    ASSERT_GE(route.size(), 2u);
    for (std::size_t i = 0; i < route.size(); ++i) {
      const Vec3 p = route[i].position;
      ASSERT_TRUE(townPlanner()->onRoad(p)) << around(route, i);
      if (i == 0 || i + 1 == route.size()) continue;
      // A circle through three neighbours: its radius is the bend's.
      const Vec3 a = route[i - 1].position, c = route[i + 1].position;
      const float turn = std::acos(std::clamp(glm::dot(flatDirection(a, p), flatDirection(p, c)), -1.0f, 1.0f));
      const float chord = glm::length(Vec3(c.x - a.x, 0, c.z - a.z));
      if (turn > 0.01f) {
        EXPECT_GE(chord / (2 * std::sin(turn)), CityRoutePlanner::kMinTurnRadius * 0.95f) << around(route, i);
      }
    }
  }
}

TEST(CityRoutePlanner, JunctionCrossingsAreMarkedAndLanePointsHaveTheirLanesLimit) {
  const content::City& city = *shippedTown();
  int lanePoints = 0;
  for (const auto& route : sampleRoutes(30))
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
      const game::RoutePoint& p = route[i];
      const Vec3 mid = (p.position + route[i + 1].position) * 0.5f;
      if (junctionAt(mid, -0.5f)) {
        EXPECT_TRUE(p.junction) << around(route, i);
      }
      if (!junctionAt(mid, 0.5f)) {
        EXPECT_FALSE(p.junction) << around(route, i);
      }
      // Away from junctions, where turns (round the kerb's curve, up to a turn's radius out)
      // end on other lanes, a point on a lane has its limit.
      const auto lane = city.graph.nearestLane(p.position);
      ASSERT_TRUE(lane);
      if (lane->distance > 0.01f || junctionAt(p.position, content::laneTurnRadius(city.config))) continue;
      ++lanePoints;
      EXPECT_FLOAT_EQ(p.speedLimit, city.graph.lanes()[lane->lane].speedLimit) << around(route, i);
    }
  EXPECT_GT(lanePoints, 20);
}

constexpr float kMostSidewaysStepOverAJunction = 1.0f;  // metres: a third of the narrowest lane

TEST(CityRoutePlanner, GoingStraightOverAJunctionKeepsTheLane) {
  // Across every junction a route goes straight over, it runs on in the line it came in on.
  int crossings = 0;
  for (const auto& route : sampleRoutes(60))
    for (std::size_t i = 1; i + 2 < route.size(); ++i) {
      const Vec3 a = route[i].position, b = route[i + 1].position;
      if (!route[i].junction || !junctionAt((a + b) * 0.5f, -0.5f)) continue;
      const Vec3 in = flatDirection(route[i - 1].position, a), out = flatDirection(b, route[i + 2].position);
      if (glm::dot(in, out) < 0.999f) continue;
      ++crossings;
      // Streets of different widths meet in the districts, so the lane's line may step aside a
      // little over the junction; a change of lane would step a whole lane (3 m or more).
      const Vec3 across = b - a;
      const float sideways = std::abs(in.x * across.z - in.z * across.x);
      EXPECT_LT(sideways, kMostSidewaysStepOverAJunction) << "changes lane across the junction at " << a.x << ", " << a.z;
    }
  EXPECT_GT(crossings, 50);
}

TEST(CityRoutePlanner, LanePointsForCarsLieOnTownStreetsClearOfJunctions) {
  const content::City& city = *shippedTown();
  std::mt19937 rng(3);
  for (int i = 0; i < 400; ++i) {
    const auto pose = townPlanner()->randomLanePoint(rng);
    ASSERT_TRUE(pose);
    EXPECT_EQ(junctionAt(pose->position, CityRoutePlanner::kLaneEndMargin - 1.0f), nullptr);
    const auto lane = city.graph.nearestLane(pose->position);
    ASSERT_TRUE(lane);
    const content::Lane& l = city.graph.lanes()[lane->lane];
    EXPECT_NE(city.roads[l.road].kind, content::RoadKind::Country);
    // The lane's direction is taken at the spot nearest the pose. 0.99 allows about 8°, and a car
    // facing against its lane would give close to -1.
    EXPECT_GT(glm::dot(pose->forward, content::polyline::directionAt(l.points, lane->along)), 0.99f);
  }
}

TEST(CityRoutePlanner, TheNearestLanePointToAJunctionIsOnALaneOutsideIt) {
  for (const content::Junction& j : shippedTown()->junctions) {
    const auto pose = townPlanner()->nearestLanePoint(j.position);
    ASSERT_TRUE(pose);
    // The lookup covers the whole town, so a point that leaves this junction but lands in a
    // neighbouring one fails too.
    EXPECT_EQ(junctionAt(pose->position), nullptr);
    EXPECT_TRUE(townPlanner()->onRoad(pose->position));
  }
}

TEST(CityRoutePlanner, OnRoadTellsTheCarriagewayFromWhatLiesBesideIt) {
  const content::City& city = *shippedTown();
  const content::Road& road = city.roads.front();
  const Vec3 mid = content::polyline::pointAt(road.centre, content::polyline::length(road.centre) * 0.5f);
  // Points across the road at the same halfway spot as `mid`, so the offsets below are distances
  // from the centre line. On a road 8 m wide they would be 3.8 m, still on it, and 5 m, beside it.
  const Vec3 side = content::polyline::rightOf(content::polyline::directionAt(road.centre, content::polyline::length(road.centre) * 0.5f));
  const content::Building& building = city.buildings.front();
  struct Case {
    const char* what;
    Vec3 at;
    bool onRoad;
  } cases[] = {
      {"road centre", mid, true},
      {"inside the kerb", mid + side * (road.halfWidth() - 0.2f), true},
      {"on the pavement", mid + side * (road.halfWidth() + 1.0f), false},
      {"junction middle", city.junctions.front().position, true},
      {"inside a building", content::lift(building.footprint.centre()), false},
      {"out in the grass", content::lift(city.bounds.max + engine::Vec2(50.0f)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(townPlanner()->onRoad(c.at), c.onRoad) << c.what;
}

TEST(CityRoutePlanner, NoWayGivesNoRoute) {
  // Neither an empty list nor a single point makes a way, and both must come back as an empty
  // route.
  EXPECT_TRUE(content::drivingRoute(*shippedTown(), {}, CityRoutePlanner::kMinTurnRadius).empty());
  EXPECT_TRUE(content::drivingRoute(*shippedTown(), {Vec3(0.0f)}, CityRoutePlanner::kMinTurnRadius).empty());
}

}  // namespace
