/*
 * Fixes the conventions of the engine's math helpers: angles in degrees, positive yaw to the
 * right, positive pitch down. It also checks that smoothing and angle differences behave at their
 * limits.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

TEST(MathTest, EulerRoundTrip) {
  for (Vec3 e : {Vec3{0, 0, 0}, Vec3{10, 20, 30}, Vec3{0, 270, 0}, Vec3{350, 45, 5}, Vec3{30, 180, 90}}) {
    const Vec3 back = eulerFromQuat(quatFromEuler(e));
    const Quat a = quatFromEuler(e), b = quatFromEuler(back);
    // Different angles can describe one rotation, so rotations are compared instead. A quaternion
    // and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(MathTest, YawTurnsForwardToTheRight) {
  const Vec3 f = quatFromEuler({0, 90, 0}) * kForward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  const Vec3 down = quatFromEuler({90, 0, 0}) * kForward;  // positive pitch looks down
  EXPECT_NEAR(down.y, -1, 1e-5);
}

TEST(MathTest, LookRotationFacesTheTarget) {
  const Vec3 dir = glm::normalize(Vec3{1, 0, 1});
  EXPECT_NEAR(glm::length(lookRotation(dir) * kForward - dir), 0, 1e-5);
  EXPECT_NEAR(eulerFromQuat(lookRotation(dir)).y, 45, 1e-3);
}

TEST(MathTest, SmoothDampSettlesWithoutOvershoot) {
  float v = 0, x = 0;
  float maxSeen = 0;
  // 600 steps of 1/60 s are 10 seconds, long against the smoothing time of 0.3.
  for (int i = 0; i < 600; ++i) {
    x = smoothDamp(x, 10, v, 0.3f, 1 / 60.0f);
    maxSeen = std::max(maxSeen, x);
  }
  EXPECT_NEAR(x, 10, 1e-3);
  EXPECT_LE(maxSeen, 10.0f);
}

TEST(MathTest, DeltaAngleIsShortest) {
  // 10 - 350 is -340, and a full turn added gives 20.
  EXPECT_FLOAT_EQ(deltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(deltaAngle(10, 350), -20);
  // Half a turn is equally far both ways; the positive answer is the agreed one.
  EXPECT_FLOAT_EQ(deltaAngle(0, 180), 180);
}
