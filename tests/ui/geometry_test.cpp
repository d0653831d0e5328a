/*
 * Checks the polygons built for partly filled images and rounded rectangles, without a scene or a
 * device. Each test asks for an outline, then compares its area with a value worked out by hand
 * and tests its shape with the turn helpers. Coordinates are pixels with y pointing down, and the
 * winding checks depend on that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/ImageGeometry.h"

using engine::FillMethod;
using engine::Polygon;
using engine::Rect;
using engine::Vec2;

namespace {

// Sine of the turn a -> b -> c: positive when clockwise on screen.
float turn(Vec2 a, Vec2 b, Vec2 c) {
  // With y down, going right (1, 0) and then down (0, 1) gives 1 * 1 - 0 * 0 = 1, a clockwise
  // turn. Repeated points have no direction and count as straight, which also avoids dividing by
  // zero.
  Vec2 u = b - a, v = c - b;
  float lengths = glm::length(u) * glm::length(v);
  return lengths > 0 ? (u.x * v.y - u.y * v.x) / lengths : 0.0f;
}

// A triangle fan from the first point covers it exactly, each triangle clockwise on screen:
// what the draw list's fill does with it.
bool fansFromFirstPoint(const Polygon& p) {
  // The small negative limit forgives rounding on nearly straight runs. Fewer than three points
  // pass, so callers check the area or emptiness as well.
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    if (turn(p[0], p[i], p[i + 1]) < -1e-4f) return false;
  }
  return true;
}

// Every turn goes the same way (clockwise on screen).
bool convexClockwise(const Polygon& p) {
  // The indices wrap round, so the corners at the last and first points are tested too.
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (turn(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-4f) return false;
  }
  return true;
}

const Rect kSquare{{100, 100}, {300, 300}};
constexpr float kSquareArea = 200 * 200;

TEST(ImageFill, RadialAreaOnASquareFollowsTheSweepAtItsSymmetries) {
  // Steps of an eighth turn end at a corner or the middle of a side, where area and angle agree:
  // 0.125 gives a triangle of 100 * 100 / 2 = 5000, an eighth of 40000. At other angles a square's
  // area does not follow the sweep exactly.
  for (bool reversed : {false, true})
    for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1.0f}) {
      auto shape = engine::fillShape(kSquare, 0, FillMethod::Radial360, amount, reversed);
      EXPECT_NEAR(engine::polygonArea(shape), amount * kSquareArea, 1.0f) << amount << " " << reversed;
      EXPECT_TRUE(fansFromFirstPoint(shape)) << amount << " " << reversed;
      // Past half a turn the centre becomes an inward corner, so the shape still fans but is no
      // longer convex.
      if (amount > 0 && amount <= 0.5f) {
        EXPECT_TRUE(convexClockwise(shape)) << amount << " " << reversed;
      }
    }
}

TEST(ImageFill, RadialStartsAtTheTopAndSweepsClockwiseOrBack) {
  auto quarter = engine::fillShape(kSquare, 0, FillMethod::Radial360, 0.25f, false);
  ASSERT_FALSE(quarter.empty());
  EXPECT_EQ(quarter[0], Vec2(200, 200)) << "the fan starts at the centre";
  for (Vec2 p : quarter) {
    EXPECT_GE(p.x, 200 - 1e-3f);  // right half
    EXPECT_LE(p.y, 200 + 1e-3f);  // upper half
  }
  auto back = engine::fillShape(kSquare, 0, FillMethod::Radial360, 0.25f, true);
  ASSERT_FALSE(back.empty());
  for (Vec2 p : back) {
    EXPECT_LE(p.x, 200 + 1e-3f);  // left half
    EXPECT_LE(p.y, 200 + 1e-3f);
  }
}

TEST(ImageFill, RadialOnACircleCutsSectors) {
  // Half the side of the square, which makes the outline a circle; a sector's area then follows
  // any amount. The tolerance of 100 square pixels leaves room for arcs made of straight pieces.
  const float r = 100;
  for (float amount : {0.3f, 0.8f}) {
    auto shape = engine::fillShape(kSquare, r, FillMethod::Radial360, amount, false);
    EXPECT_NEAR(engine::polygonArea(shape), amount * std::numbers::pi_v<float> * r * r, 0.01f * r * r) << amount;
    EXPECT_TRUE(fansFromFirstPoint(shape)) << amount;
  }
}

TEST(ImageFill, HorizontalFillGrowsFromTheChosenEdge) {
  // 0.3 of the 200 pixel width is 60, so the fill ends at x = 160, or starts at 240 when reversed.
  auto left = engine::fillShape(kSquare, 0, FillMethod::Horizontal, 0.3f, false);
  EXPECT_NEAR(engine::polygonArea(left), 0.3f * kSquareArea, 0.5f);
  EXPECT_TRUE(convexClockwise(left));
  for (Vec2 p : left) EXPECT_LE(p.x, 160 + 1e-3f);

  auto right = engine::fillShape(kSquare, 0, FillMethod::Horizontal, 0.3f, true);
  EXPECT_NEAR(engine::polygonArea(right), 0.3f * kSquareArea, 0.5f);
  for (Vec2 p : right) EXPECT_GE(p.x, 240 - 1e-3f);

  // The two left corners lose about 343 square pixels each, (1 - pi / 4) * 40 * 40, so the area
  // falls below half the square.
  auto rounded = engine::fillShape(kSquare, 40, FillMethod::Horizontal, 0.5f, false);
  EXPECT_TRUE(convexClockwise(rounded));
  EXPECT_LT(engine::polygonArea(rounded), 0.5f * kSquareArea) << "keeps the rounded corners on its left";
}

TEST(ImageFill, OutOfRangeAmountsAreClamped) {
  struct Case {
    FillMethod method;
    float amount;
    float area;
  };
  // NaN counts as an empty fill, and FillMethod::None ignores the amount: 0 still gives the whole
  // square.
  const std::vector<Case> cases = {
      {FillMethod::Horizontal, -0.5f, 0},       {FillMethod::Horizontal, 4, kSquareArea},
      {FillMethod::Radial360, -1, 0},           {FillMethod::Radial360, 1.5f, kSquareArea},
      {FillMethod::Radial360, std::nanf(""), 0}, {FillMethod::None, 0, kSquareArea},
  };
  for (auto& c : cases)
    EXPECT_NEAR(engine::polygonArea(engine::fillShape(kSquare, 0, c.method, c.amount, false)), c.area, 0.5f)
        << static_cast<int>(c.method) << " " << c.amount;
}

TEST(ImageFill, RoundedOutlineIsConvexAndKeepsItsRadiusInBounds) {
  auto pill = engine::roundedRectOutline({{0, 0}, {300, 100}}, 1000);  // clamped to 50
  EXPECT_TRUE(convexClockwise(pill));
  // A 200 x 100 middle plus two half circles of radius 50, about 27854 in all.
  const float expected = 200 * 100 + std::numbers::pi_v<float> * 50 * 50;
  EXPECT_NEAR(engine::polygonArea(pill), expected, 0.01f * expected);
  for (Vec2 p : pill) {
    EXPECT_GE(p.x, -1e-3f);
    EXPECT_LE(p.x, 300 + 1e-3f);
  }
}

}  // namespace
