// The route an AI driver is on: its speed profile and how it keeps track of the car.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/traffic/DrivingRoute.h"

namespace {

using engine::Vec3;
using game::DrivingRoute;
using game::RoutePoint;

// Feeds small hand-made routes to DrivingRoute and checks the speeds, junction stretches, progress
// and length it reports. Each test assigns its points, and those that read progress or speedAhead
// call track first. Tracking carries state from one call to the next, so the order of those calls
// is part of the test.
constexpr float kBrake = 3.0f;

// The loop stops short of the end, which is then added exactly: 200 m in steps of 20 gives 11
// points. With from equal to to the loop never runs, so nothing is divided by zero.
std::vector<RoutePoint> line(Vec3 from, Vec3 to, float step, float limit = 14.0f) {
  std::vector<RoutePoint> out;
  const float length = glm::length(to - from);
  for (float d = 0; d < length; d += step) out.push_back({from + (to - from) * (d / length), limit, false});
  out.push_back({to, limit, false});
  return out;
}

TEST(DrivingRoute, SpeedAheadBrakesForTheStopAtTheEnd) {
  DrivingRoute route;
  route.assign(line({0, 0, 0}, {0, 0, 200}, 20), {});
  // The fastest speed that can still stop in d metres is sqrt(2 * kBrake * d). With 20 m left that
  // is 10.95 m/s; with 100 m left it is 24.5, so the limit of 14 holds.
  struct Case {
    float at;        // metres along
    float expected;  // m/s
  } cases[] = {{0, 14}, {100, 14}, {180, std::sqrt(2 * kBrake * 20)}, {195, std::sqrt(2 * kBrake * 5)}, {200, 0}};
  for (const Case& c : cases) {
    route.track({0.3f, 0, c.at});
    EXPECT_NEAR(route.progress(), c.at, 0.01f);
    EXPECT_NEAR(route.speedAhead(kBrake), c.expected, 0.05f) << "at " << c.at;
  }
}

TEST(DrivingRoute, BendsAndJunctionsSlowTheirPoints) {
  // A quarter circle of 10 m radius, its points a metre apart, the last two in a junction.
  std::vector<RoutePoint> points;
  const int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    const float a = std::numbers::pi_v<float> / 2 * float(i) / steps;
    points.push_back({{10 - 10 * std::cos(a), 0, 10 * std::sin(a)}, 14, i >= steps - 1});
  }
  points.push_back({{10, 0, 30}, 14, false});
  DrivingRoute route;
  DrivingRoute::Limits limits;
  route.assign(points, limits);
  // From v² / r = lateralAcceleration with r = 10. It stays under the limit of 14 only while
  // lateralAcceleration is below 19.6.
  const float bend = std::sqrt(limits.lateralAcceleration * 10);
  for (int i = 1; i < steps - 1; ++i) EXPECT_NEAR(route.pointSpeed(i), bend, bend * 0.05f) << i;
  EXPECT_LE(route.pointSpeed(steps - 1), limits.junctionSpeed);
  EXPECT_EQ(route.pointSpeed(0), 14) << "the straight before the bend keeps the limit";
}

TEST(DrivingRoute, TellsWhetherAStretchCrossesAJunction) {
  // 100 m straight, points 10 m apart; the crossing runs from 40 to 60 m.
  std::vector<RoutePoint> points;
  // A flag covers the stretch up to the next point, so those at 40 and 50 m mark 40 to 60 m.
  for (int i = 0; i <= 10; ++i) points.push_back({{0, 0, 10.0f * i}, 14, i == 4 || i == 5});
  DrivingRoute route;
  route.assign(points, {});
  struct Case {
    float from, to;
    bool crosses;
  } cases[] = {{0, 30, false}, {0, 45, true}, {45, 50, true}, {55, 100, true}, {61, 100, false}, {0, 100, true}};
  for (const Case& c : cases) EXPECT_EQ(route.crossesJunction(c.from, c.to), c.crosses) << c.from << " to " << c.to;
}

TEST(DrivingRoute, TrackingFollowsTheRouteNotALaterPassOfTheSamePlace) {
  // Out along z and back 4 m to the side: the way back passes close to the start.
  auto points = line({0, 0, 0}, {0, 0, 100}, 10);
  const auto back = line({4, 0, 100}, {4, 0, 0}, 10);
  points.insert(points.end(), back.begin(), back.end());
  DrivingRoute route;
  route.assign(points, {});
  route.track({3.5f, 0, 10});  // nearer the way back
  EXPECT_NEAR(route.progress(), 10, 0.01f);
  for (float z = 10; z <= 100; z += 5) route.track({0, 0, z});
  route.track({4, 0, 90});
  // 100 m out, 4 m across and 10 m back.
  EXPECT_NEAR(route.progress(), 114, 0.01f);
}

TEST(DrivingRoute, AppendedLegsCarryOnWithoutStoppingAtTheOldEnd) {
  DrivingRoute route;
  route.assign(line({0, 0, 0}, {0, 0, 100}, 20), {});
  route.append(line({0, 0, 100}, {0, 0, 300}, 20), {});
  // One metre before the old end, a stop there would allow only sqrt(6), about 2.4 m/s.
  route.track({0, 0, 99});
  EXPECT_NEAR(route.length(), 300, 0.01f);
  EXPECT_FLOAT_EQ(route.speedAhead(kBrake), 14);
}

TEST(DrivingRoute, AnEndlessCruiseKeepsABoundedRoute) {
  DrivingRoute route;
  route.assign(line({0, 0, 0}, {0, 0, 50}, 5), {});
  for (int leg = 1; leg < 100; ++leg) {
    route.append(line({0, 0, 50.0f * leg}, {0, 0, 50.0f * (leg + 1)}, 5), {});
    for (float z = 50.0f * (leg - 1); z <= 50.0f * leg; z += 5) route.track({0, 0, z});
  }
  // Progress counts from the very first leg, although points already passed have been dropped.
  EXPECT_NEAR(route.progress(), 4950, 0.01f);
  EXPECT_LT(route.points().size(), 100u);
  EXPECT_NEAR(route.pointAt(4960).z, 4960, 0.01f);
}

TEST(DrivingRoute, AnEmptyRouteAsksForAStop) {
  DrivingRoute route;
  // One point has no stretch to drive, yet pointAt still returns it.
  route.assign({{{1, 0, 1}, 14, false}}, {});
  EXPECT_TRUE(route.empty());
  route.track({5, 0, 5});
  EXPECT_EQ(route.speedAhead(kBrake), 0);
  EXPECT_EQ(route.pointAt(10), Vec3(1, 0, 1));
}

}  // namespace
