// The autopilot's speed for the bends ahead: a crossing's tight lane-to-lane arc is taken at the
// speed of the wider line a car drives through it, braked for in time, and a straight road
// holds it back not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/level/AutopilotCorners.h"

namespace {

using engine::Vec3;

constexpr float kArcRadius = 4.0f;  // metres: a right turn from lane to lane at a crossing

// 60 m straight north, a quarter turn of kArcRadius to the east, 60 m east.
game::DrivingRoute cornerRoute() {
  std::vector<game::RoutePoint> points;
  for (float z = 0; z <= 60.0f; z += 2.0f) points.push_back({{0.0f, 0.0f, z}, 30.0f, false});
  for (int k = 1; k <= 8; ++k) {
    const float a = 3.14159265f * 0.5f * static_cast<float>(k) / 8.0f;
    points.push_back({{kArcRadius - kArcRadius * std::cos(a), 0.0f, 60.0f + kArcRadius * std::sin(a)}, 30.0f, true});
  }
  for (float x = kArcRadius + 2.0f; x <= kArcRadius + 60.0f; x += 2.0f)
    points.push_back({{x, 0.0f, 60.0f + kArcRadius}, 30.0f, false});
  game::DrivingRoute route;
  route.assign(points, {30.0f, 1000.0f});
  return route;
}

TEST(AutopilotCorners, ABendIsTakenOnTheWiderLineAndBrakedForInTime) {
  const game::CornerPlan plan;
  game::DrivingRoute route = cornerRoute();
  route.track({0.0f, 0.0f, 30.0f});
  const float before = game::cornerSpeedAhead(route, plan, 60.0f);
  route.track({0.0f, 0.0f, 59.0f});
  const float atBend = game::cornerSpeedAhead(route, plan, 40.0f);
  // Wider than the lane's arc (its own speed at this grip) and still a corner.
  EXPECT_GT(atBend, std::sqrt(plan.lateralAcceleration * kArcRadius));
  EXPECT_LT(atBend, 10.0f);
  // Farther back it may come faster, no faster than it can brake from for the bend.
  EXPECT_GT(before, atBend + 5.0f);
  EXPECT_LE(before * before, atBend * atBend + 2.0f * plan.deceleration * 30.0f + 1.0f);
}

TEST(AutopilotCorners, AStraightRoadOrABendBeyondReachHoldsNothingBack) {
  const game::CornerPlan plan;
  game::DrivingRoute route = cornerRoute();
  route.track({0.0f, 0.0f, 10.0f});
  EXPECT_TRUE(std::isinf(game::cornerSpeedAhead(route, plan, 30.0f)));
}

}  // namespace
