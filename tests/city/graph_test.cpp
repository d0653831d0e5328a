/*
 * Tests the lane graph in two ways. The shipped town is checked as a whole: its lanes must form
 * one connected network, keep to the right side and yield routes that stay on lanes or inside
 * junctions. Small hand-built graphs then settle what the town cannot show clearly, such as time
 * winning over distance and what empty or unlinked graphs answer. Both rest on the helpers here
 * for searching, measuring and making lanes.
 */
#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "CityTestSupport.h"

using content::City;
using content::Lane;
using content::RoadGraph;
using engine::Vec3;

namespace {

// Breadth-first search from lane 0 that returns one flag per lane. With backwards set the links
// are reversed first, so the flags then mean "can get to lane 0". The graph needs at least one
// lane, since lane 0 is marked without a check.
std::vector<bool> reachable(const RoadGraph& graph, bool backwards) {
  const auto& lanes = graph.lanes();
  std::vector<std::vector<int>> edges(lanes.size());
  for (std::size_t i = 0; i < lanes.size(); ++i)
    for (int n : lanes[i].next) {
      if (backwards) edges[n].push_back(static_cast<int>(i));
      else edges[i].push_back(n);
    }
  std::vector<bool> seen(lanes.size(), false);
  std::queue<int> open;
  open.push(0);
  seen[0] = true;
  while (!open.empty()) {
    const int l = open.front();
    open.pop();
    // Lanes are marked when queued, not when taken out, so each enters the queue at most once and
    // loops in the network end.
    for (int n : edges[l])
      if (!seen[n]) seen[n] = true, open.push(n);
  }
  return seen;
}

float routeLength(const std::vector<Vec3>& route) {
  float total = 0;
  for (std::size_t i = 1; i < route.size(); ++i) total += glm::length(route[i] - route[i - 1]);
  return total;
}

Lane straightLane(int from, int to, Vec3 a, Vec3 b, float speed) {
  Lane lane;
  lane.from = from;
  lane.to = to;
  lane.points = {a, b};
  lane.speedLimit = speed;
  return lane;
}

}  // namespace

// Two searches stand in for testing each pair: if every lane can get to lane 0 and lane 0 can get
// to every lane, any lane reaches any other by way of lane 0.
TEST(RoadGraph, EveryLaneLeadsToEveryOther) {
  const RoadGraph& graph = shippedCity().graph;
  ASSERT_GT(graph.lanes().size(), 300u);
  for (bool backwards : {false, true}) {
    const std::vector<bool> seen = reachable(graph, backwards);
    for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_TRUE(seen[i]) << "lane " << i << (backwards ? " cannot reach lane 0" : " is unreachable");
  }
}

TEST(RoadGraph, LanesKeepToTheRightOfTheirRoad) {
  const City& city = shippedCity();
  for (const Lane& lane : city.graph.lanes()) {
    const content::Road& road = city.roads[lane.road];
    const float mid = lane.length * 0.5f;
    const Vec3 p = content::polyline::pointAt(lane.points, mid);
    const auto onRoad = content::polyline::project(road.centre, p);
    const Vec3 roadWay = content::polyline::directionAt(road.centre, onRoad.along);
    // The lateral distance is measured against the direction the centre line was drawn in. A lane
    // running the other way has its sign flipped, so -3 times -1 gives 3 and right of travel is
    // positive for both directions.
    const float sameWay = glm::dot(roadWay, content::polyline::directionAt(lane.points, mid)) > 0 ? 1.0f : -1.0f;
    EXPECT_NEAR(onRoad.lateral * sameWay, lane.offset, 0.05f);
    EXPECT_GT(lane.offset, 0.0f);
    EXPECT_LT(lane.offset, road.halfWidth());
  }
}

TEST(RoadGraph, NoUTurnsButAtTheDeadEnd) {
  const City& city = shippedCity();
  int deadEndTurns = 0;
  for (const Lane& lane : city.graph.lanes()) {
    ASSERT_FALSE(lane.next.empty());
    for (int n : lane.next) {
      const Lane& next = city.graph.lanes()[n];
      EXPECT_EQ(next.from, lane.to);
      // Moving on to a different road is an ordinary turn; only a link back onto the same road
      // counts as a U-turn below.
      if (next.road != lane.road) continue;
      const auto& sides = city.junctions[lane.to].roadSides;
      // A single side with a road means there is nowhere else to go, the one place where turning
      // back is allowed.
      EXPECT_EQ(std::count(sides.begin(), sides.end(), true), 1) << "U-turn at a junction";
      ++deadEndTurns;
    }
  }
  EXPECT_EQ(deadEndTurns, 1);
}

TEST(RoadGraph, RoutesBetweenRandomPointsFollowLanesAndCrossJunctions) {
  const City& city = shippedCity();
  const RoadGraph& graph = city.graph;
  std::mt19937 rng(42);
  // Grown by 0.1 so that points lying on the junction's border are not lost to rounding.
  auto inJunction = [&](Vec3 p) {
    for (const content::Junction& j : city.junctions)
      if (j.area().expanded(0.1f).contains(content::flat(p))) return true;
    return false;
  };
  for (int trial = 0; trial < 30; ++trial) {
    // Off the lane a little, as a car or a mission marker would be.
    const Vec3 from = graph.randomDestination(rng)->position + Vec3(1.5f, 0.0f, -1.0f);
    const Vec3 to = graph.randomDestination(rng)->position + Vec3(-1.0f, 0.0f, 1.5f);
    const std::vector<Vec3> route = graph.route(from, to);
    // Stops the test before front() and back() are used on an empty route.
    ASSERT_GE(route.size(), 2u) << "trial " << trial;
    // A route starts and ends at the nearest points on lanes, not at the shifted points that were
    // asked for.
    EXPECT_LT(glm::length(route.front() - graph.nearestLane(from)->position), 0.05f);
    EXPECT_LT(glm::length(route.back() - graph.nearestLane(to)->position), 0.05f);
    for (std::size_t i = 0; i < route.size(); ++i) {
      ASSERT_LT(distanceToLanes(graph, route[i]), 0.05f) << "waypoint " << i << " of trial " << trial;
      if (i == 0) continue;
      // Two waypoints on lanes do not prove that the leg between them is on one. The midpoint
      // catches a shortcut across a block, while legs that cross a junction are allowed to leave
      // the lanes.
      const Vec3 mid = (route[i - 1] + route[i]) * 0.5f;
      ASSERT_TRUE(distanceToLanes(graph, mid) < 0.05f || inJunction(mid)) << "leg " << i << " of trial " << trial;
    }
  }
}

// Ahead on the same lane the route drives straight there; behind, it must go round a block.
TEST(RoadGraph, RouteAlongOneLaneGoesAheadOrRoundTheBlock) {
  const RoadGraph& graph = shippedCity().graph;
  const Lane& lane = graph.lanes()[0];
  auto along = [&](float s) { return content::polyline::pointAt(lane.points, s); };
  const auto ahead = graph.route(along(10.0f), along(60.0f));
  EXPECT_NEAR(routeLength(ahead), 50.0f, 0.1f);
  const auto behind = graph.route(along(60.0f), along(10.0f));
  ASSERT_FALSE(behind.empty());
  // Going back 50 m along a one-way lane must not give a 50 m route; the length shows that the way
  // round was driven.
  EXPECT_GT(routeLength(behind), 200.0f);
  EXPECT_LT(glm::length(behind.back() - along(10.0f)), 0.05f);
}

TEST(RoadGraph, RandomDestinationsLieOnLanesAndRepeatWithTheSeed) {
  const RoadGraph& graph = shippedCity().graph;
  // Separate generators with equal seeds stay in step because each gives one destination per pass.
  std::mt19937 a(7), b(7);
  for (int i = 0; i < 20; ++i) {
    const auto p = graph.randomDestination(a), q = graph.randomDestination(b);
    ASSERT_TRUE(p && q);
    EXPECT_EQ(p->position, q->position);
    EXPECT_LT(distanceToLanes(graph, p->position), 0.01f);
  }
}

// A fixture: A to B straight on a slow lane, or round by C on fast ones.
TEST(RoadGraphFixture, TakesTheQuickerWayNotTheShorter) {
  // The straight way is 100 m at speed 3, about 33 time units. By C it is two legs of about 78 m
  // at speed 30, some 5 units in all, so the longer way must win.
  RoadGraph graph;
  const int a = graph.addNode({0, 0, 0}), b = graph.addNode({100, 0, 0}), c = graph.addNode({50, 0, 60});
  const int start = graph.addLane(straightLane(-1, a, {-20, 0, 0}, {0, 0, 0}, 10));
  const int slow = graph.addLane(straightLane(a, b, {0, 0, 0}, {100, 0, 0}, 3));
  const int upHill = graph.addLane(straightLane(a, c, {0, 0, 0}, {50, 0, 60}, 30));
  const int downHill = graph.addLane(straightLane(c, b, {50, 0, 60}, {100, 0, 0}, 30));
  const int finish = graph.addLane(straightLane(b, -1, {100, 0, 0}, {120, 0, 0}, 10));
  graph.connect(start, slow);
  graph.connect(start, upHill);
  graph.connect(upHill, downHill);
  graph.connect(slow, finish);
  graph.connect(downHill, finish);
  const auto route = graph.route({-15, 0, 0}, {115, 0, 0});
  ASSERT_FALSE(route.empty());
  // The straight way keeps z at 0, so a waypoint beyond 59 can only come from C at z = 60.
  EXPECT_TRUE(std::any_of(route.begin(), route.end(), [](Vec3 p) { return p.z > 59.0f; })) << "went by C";
}

TEST(RoadGraphFixture, NothingToFindGivesEmptyAnswers) {
  RoadGraph empty;
  std::mt19937 rng(1);
  EXPECT_FALSE(empty.nearestLane({0, 0, 0}));
  EXPECT_TRUE(empty.route({0, 0, 0}, {10, 0, 0}).empty());
  EXPECT_FALSE(empty.randomDestination(rng));

  // Two parallel lanes 50 m apart with no link between them: both ends of the request find a lane,
  // yet no route joins them.
  RoadGraph apart;
  apart.addLane(straightLane(-1, -1, {0, 0, 0}, {10, 0, 0}, 10));
  apart.addLane(straightLane(-1, -1, {0, 0, 50}, {10, 0, 50}, 10));
  apart.connect(0, 7);  // no such lane: ignored
  // A negative source index must be ignored just like the missing target above, leaving lane 0
  // without links.
  apart.connect(-1, 0);
  EXPECT_TRUE(apart.route({1, 0, 0}, {5, 0, 50}).empty());
  EXPECT_TRUE(apart.lanes()[0].next.empty());
}
