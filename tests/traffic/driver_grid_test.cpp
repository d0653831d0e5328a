// The drivers' grid finds everyone near a point, whatever the spread of the points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "game/traffic/DriverGrid.h"

namespace {

using engine::Vec3;

// Every point within `radius` of `at` on the ground is among those found, which come in
// ascending order without repeats.
void expectFindsEveryoneNear(const std::vector<Vec3>& points, Vec3 at, float radius) {
  game::DriverGrid grid;
  grid.rebuild(points);
  std::vector<int> found;
  grid.near(at, radius, found);
  EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
  EXPECT_EQ(std::adjacent_find(found.begin(), found.end()), found.end());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float d = std::hypot(points[i].x - at.x, points[i].z - at.z);
    if (d <= radius) {
      EXPECT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<int>(i))) << i;
    }
  }
}

TEST(DriverGrid, FindsEveryPointNearAnywhereInTown) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> town(-900.0f, 900.0f);
  std::vector<Vec3> points;
  for (int i = 0; i < 120; ++i) points.push_back({town(rng), 0.5f, town(rng)});
  for (const float radius : {0.0f, 10.0f, 47.9f, 48.0f, 130.0f, 2000.0f})
    for (int q = 0; q < 40; ++q) expectFindsEveryoneNear(points, {town(rng), 0, town(rng)}, radius);
}

TEST(DriverGrid, PointsOnCellEdgesAndOutsideTheGridAreFound) {
  const float c = game::DriverGrid::kCellMetres;
  const std::vector<Vec3> points{{0, 0, 0}, {c, 0, c}, {-c, 0, -c}, {c - 0.001f, 0, 0}, {3 * c, 0, -2 * c}};
  for (const Vec3 at : {Vec3{0, 0, 0}, Vec3{c, 0, c}, Vec3{-5 * c, 0, 0}, Vec3{10 * c, 0, 10 * c}})
    for (const float radius : {1.0f, c, 4 * c, 20 * c}) expectFindsEveryoneNear(points, at, radius);
}

// A car thrown far out of town (or with a broken pose) neither hides the others nor is lost.
TEST(DriverGrid, FarAndBrokenPointsKeepTheNearOnesFound) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec3> points{{10, 0, 10}, {1e9f, 0, -1e9f}, {nan, 0, nan}, {-30, 0, 25}, {5e4f, 0, 0}};
  expectFindsEveryoneNear(points, {0, 0, 0}, 60);
  expectFindsEveryoneNear(points, {5e4f, 0, 0}, 10);
  expectFindsEveryoneNear(points, {1e9f, 0, -1e9f}, 10);
  game::DriverGrid grid;
  grid.rebuild(points);
  std::vector<int> found;
  grid.near({nan, 0, 0}, 5, found);  // a broken query looks everywhere
  EXPECT_EQ(found.size(), points.size());
}

TEST(DriverGrid, RebuiltGridForgetsThePointsBefore) {
  game::DriverGrid grid;
  grid.rebuild({{0, 0, 0}, {1, 0, 1}});
  grid.rebuild({{500, 0, 500}});
  std::vector<int> found;
  grid.near({0, 0, 0}, 5, found);
  EXPECT_TRUE(found.empty());
  grid.near({500, 0, 500}, 5, found);
  EXPECT_EQ(found, std::vector<int>{0});
  found.clear();
  grid.rebuild({});
  found.clear();
  grid.near({500, 0, 500}, 5, found);
  EXPECT_TRUE(found.empty());
}

}  // namespace
