#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/FrictionEllipse.h"

using namespace engine;

namespace {

// The plain answer by bisection on the multiplier, many more steps than the solver can afford.
void bisected(float& x, float& y, float a, float b, float kx, float ky) {
  if ((x / a) * (x / a) + (y / b) * (y / b) <= 1.0f) return;
  const auto at = [&](double m, double& px, double& py) {
    px = x * kx / (kx + m / (double(a) * a));
    py = y * ky / (ky + m / (double(b) * b));
    return (px / a) * (px / a) + (py / b) * (py / b);
  };
  double lo = 0.0, hi = 1.5 * std::max(kx * std::abs(x) * a, ky * std::abs(y) * b);
  double px = x, py = y;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (at(mid, px, py) > 1.0 ? lo : hi) = mid;
  }
  at(hi, px, py);
  x = float(px);
  y = float(py);
}

struct Case {
  float x, y, a, b, kx, ky;
};

TEST(FrictionEllipseTest, MatchesTheBisectedNearestPoint) {
  const Case cases[] = {
      {10.0f, 0.0f, 5.0f, 5.0f, 1.0f, 1.0f},          // straight along one axis
      {0.0f, -30.0f, 5.0f, 8.0f, 1.0f, 1.0f},
      {10.0f, 10.0f, 5.0f, 5.0f, 1.0f, 1.0f},         // even costs: the radial point
      {40.0f, 30.0f, 20.0f, 35.0f, 0.002f, 0.002f},
      {50.0f, 50.0f, 20.0f, 35.0f, 1e-4f, 0.01f},     // a free wheel: cheap to spin
      {50.0f, 50.0f, 20.0f, 35.0f, 0.01f, 1e-4f},
      {-80.0f, 5.0f, 70.0f, 70.0f, 1e-3f, 3e-3f},     // only just outside
      {-3000.0f, 2000.0f, 70.0f, 50.0f, 2e-3f, 5e-4f}, // far outside
      {1e-3f, 300.0f, 74.0f, 74.0f, 0.5f, 6e-4f},
      {500.0f, -1e-3f, 74.0f, 74.0f, 6e-4f, 0.5f},
  };
  for (const Case& c : cases) {
    float x = c.x, y = c.y, ex = c.x, ey = c.y;
    projectToEllipse(x, y, c.a, c.b, c.kx, c.ky);
    bisected(ex, ey, c.a, c.b, c.kx, c.ky);
    const float tolerance = 1e-4f * std::max(c.a, c.b);
    EXPECT_NEAR(x, ex, tolerance) << c.x << ", " << c.y;
    EXPECT_NEAR(y, ey, tolerance) << c.x << ", " << c.y;
    EXPECT_LE((x / c.a) * (x / c.a) + (y / c.b) * (y / c.b), 1.0f + 1e-6f);
  }
}

TEST(FrictionEllipseTest, InsideStaysAndAZeroAxisTakesItsImpulseAway) {
  float x = 3.0f, y = -2.0f;
  projectToEllipse(x, y, 5.0f, 5.0f, 1.0f, 1.0f);
  EXPECT_EQ(x, 3.0f);
  EXPECT_EQ(y, -2.0f);
  projectToEllipse(x, y, 0.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, -1.0f);
  x = 9.0f, y = 9.0f;
  projectToEllipse(x, y, 4.0f, 4.0f, 0.0f, 0.0f);  // no response at all: still a finite point on the rim
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
  EXPECT_LE(x * x + y * y, 16.0f * (1.0f + 1e-5f));
}

}  // namespace
