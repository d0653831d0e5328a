#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/ui/ImageGeometry.h"

using engine::FillMethod;
using engine::Polygon;
using engine::Rect;
using engine::Vec2;

namespace {

float totalArea(const std::vector<Polygon>& pieces) {
  float a = 0;
  for (auto& p : pieces) a += engine::polygonArea(p);
  return a;
}

// Every turn goes the same way (clockwise on screen), which is what the draw list's fill needs.
bool convexClockwise(const Polygon& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (cross < -1e-3f) return false;
  }
  return true;
}

const Rect kSquare{{100, 100}, {300, 300}};
constexpr float kSquareArea = 200 * 200;

TEST(ImageFill, RadialAreaOnASquareFollowsTheSweepAtItsSymmetries) {
  for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f}) {
    auto pieces = engine::fillPieces(kSquare, 0, FillMethod::Radial360, amount, false);
    EXPECT_NEAR(totalArea(pieces), amount * kSquareArea, 1.0f) << amount;
    for (auto& p : pieces) EXPECT_TRUE(convexClockwise(p)) << amount;
  }
}

TEST(ImageFill, RadialStartsAtTheTopAndSweepsClockwiseOrBack) {
  auto quarter = engine::fillPieces(kSquare, 0, FillMethod::Radial360, 0.25f, false);
  ASSERT_EQ(quarter.size(), 1u);
  for (Vec2 p : quarter[0]) {
    EXPECT_GE(p.x, 200 - 1e-3f);  // right half
    EXPECT_LE(p.y, 200 + 1e-3f);  // upper half
  }
  auto back = engine::fillPieces(kSquare, 0, FillMethod::Radial360, 0.25f, true);
  ASSERT_EQ(back.size(), 1u);
  for (Vec2 p : back[0]) EXPECT_LE(p.x, 200 + 1e-3f);  // left half
}

TEST(ImageFill, RadialOnACircleCutsSectors) {
  const float r = 100;
  auto pieces = engine::fillPieces(kSquare, r, FillMethod::Radial360, 0.3f, false);
  EXPECT_NEAR(totalArea(pieces), 0.3f * std::numbers::pi_v<float> * r * r, 0.01f * r * r);
  for (auto& p : pieces) EXPECT_TRUE(convexClockwise(p));
}

TEST(ImageFill, HorizontalFillGrowsFromTheChosenEdge) {
  auto left = engine::fillPieces(kSquare, 0, FillMethod::Horizontal, 0.3f, false);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NEAR(engine::polygonArea(left[0]), 0.3f * kSquareArea, 0.5f);
  for (Vec2 p : left[0]) EXPECT_LE(p.x, 160 + 1e-3f);

  auto right = engine::fillPieces(kSquare, 0, FillMethod::Horizontal, 0.3f, true);
  ASSERT_EQ(right.size(), 1u);
  for (Vec2 p : right[0]) EXPECT_GE(p.x, 240 - 1e-3f);
}

TEST(ImageFill, OutOfRangeAmountsAreClamped) {
  struct Case {
    FillMethod method;
    float amount;
    float area;
  };
  const std::vector<Case> cases = {
      {FillMethod::Horizontal, -0.5f, 0},       {FillMethod::Horizontal, 4, kSquareArea},
      {FillMethod::Radial360, -1, 0},           {FillMethod::Radial360, 1.5f, kSquareArea},
      {FillMethod::Radial360, std::nanf(""), 0}, {FillMethod::None, 0, kSquareArea},
  };
  for (auto& c : cases)
    EXPECT_NEAR(totalArea(engine::fillPieces(kSquare, 0, c.method, c.amount, false)), c.area, 0.5f)
        << static_cast<int>(c.method) << " " << c.amount;
}

TEST(ImageFill, RoundedOutlineIsConvexAndKeepsItsRadiusInBounds) {
  auto pill = engine::roundedRectOutline({{0, 0}, {300, 100}}, 1000);  // clamped to 50
  EXPECT_TRUE(convexClockwise(pill));
  const float expected = 200 * 100 + std::numbers::pi_v<float> * 50 * 50;
  EXPECT_NEAR(engine::polygonArea(pill), expected, 0.01f * expected);
  for (Vec2 p : pill) {
    EXPECT_GE(p.x, -1e-3f);
    EXPECT_LE(p.x, 300 + 1e-3f);
  }
}

}  // namespace
