#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "RoadNetwork.h"
#include "engine/nav/NavMesh.h"

using engine::NavMesh;
using engine::NavMeshBuildInput;
using engine::Vec3;

namespace {

// A single straight road 120 m long with a bend, enough to compare meshes by their paths.
RoadNetwork lRoad() {
  RoadNetwork road;
  road.addStrip({0, 0}, {120, 0}, 10);
  road.addStrip({115, 0}, {115, 80}, 10);
  return road;
}

const Vec3 kFrom{2, 0, 0}, kTo{115, 0, 78};

void expectSamePaths(const NavMesh& a, const NavMesh& b) {
  EXPECT_EQ(a.findPath(kFrom, kTo), b.findPath(kFrom, kTo));
  EXPECT_EQ(a.findPath(kTo, kFrom), b.findPath(kTo, kFrom));
}

TEST(NavBuildInput, NothingDrivableBuildsNoMesh) {
  NavMeshBuildInput empty;
  EXPECT_EQ(NavMesh::build(empty), nullptr);

  NavMeshBuildInput wall;  // upright: steeper than any car can climb
  wall.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  wall.indices = {0, 1, 2, 0, 2, 3};
  EXPECT_EQ(NavMesh::build(wall), nullptr);

  NavMeshBuildInput narrow;  // a path 1 m wide: nothing is left once a car's radius is kept clear
  narrow.vertices = {{0, 0, 0}, {50, 0, 0}, {50, 0, 1}, {0, 0, 1}};
  narrow.indices = {0, 1, 2, 0, 2, 3};
  EXPECT_EQ(NavMesh::build(narrow), nullptr);
}

TEST(NavBuildInput, BrokenTrianglesAreSkippedAndTheRestBuilds) {
  const RoadNetwork clean = lRoad();
  RoadNetwork broken = clean;
  auto& in = broken.input;
  const int n = static_cast<int>(in.vertices.size());
  in.vertices.push_back({std::nanf(""), 0, 0});
  in.vertices.push_back({INFINITY, 0, 5});
  in.indices.insert(in.indices.end(), {0, 1, n + 5,    // index past the end
                                       -1, 0, 1,       // negative index
                                       0, n, 1,        // not a number
                                       n + 1, 0, 1,    // infinite corner
                                       0, 0, 1,        // no area
                                       2, 3});         // half a triangle
  const auto expected = NavMesh::build(clean.input);
  const auto got = NavMesh::build(in);
  ASSERT_TRUE(expected && got);
  expectSamePaths(*expected, *got);
}

TEST(NavBuildInput, WindingDoesNotMatter) {
  const RoadNetwork road = lRoad();
  NavMeshBuildInput flipped = road.input;
  for (std::size_t i = 0; i + 2 < flipped.indices.size(); i += 3) std::swap(flipped.indices[i + 1], flipped.indices[i + 2]);
  const auto a = NavMesh::build(road.input), b = NavMesh::build(flipped);
  ASSERT_TRUE(a && b);
  expectSamePaths(*a, *b);
}

TEST(NavBuildInput, UnusableSettingsFallBackToWorkingOnes) {
  const RoadNetwork road = lRoad();
  NavMeshBuildInput odd = road.input;
  odd.settings.cellSize = std::nanf("");
  odd.settings.cellHeight = -3.0f;
  odd.settings.agentRadius = INFINITY;
  odd.settings.tileSize = 0.0f;
  odd.settings.agentMaxSlope = 400.0f;
  const engine::NavMeshSettings s = engine::sanitized(odd.settings);
  const engine::NavMeshSettings defaults;
  EXPECT_FLOAT_EQ(s.cellSize, defaults.cellSize);
  EXPECT_FLOAT_EQ(s.agentRadius, defaults.agentRadius);
  EXPECT_GT(s.cellHeight, 0.0f);
  EXPECT_LT(s.agentMaxSlope, 90.0f);
  EXPECT_GE(s.tileSize, 16.0f * s.cellSize);
  const auto mesh = NavMesh::build(odd);
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->findPath(kFrom, kTo).status(), engine::NavPathStatus::Complete);

  // A huge but finite radius clamps to the largest one Recast can erode: nothing on a 10 m
  // road is that far from an edge.
  odd.settings.agentRadius = 1e9f;
  EXPECT_EQ(NavMesh::build(odd), nullptr);
}

TEST(NavBuildInput, TheInputHashFollowsGeometryAndSettings) {
  const RoadNetwork road = lRoad();
  const auto base = engine::hashNavMeshInput(road.input);
  EXPECT_EQ(base, engine::hashNavMeshInput(lRoad().input));
  NavMeshBuildInput moved = road.input;
  moved.vertices[0].x += 0.01f;
  NavMeshBuildInput reindexed = road.input;
  std::swap(reindexed.indices[0], reindexed.indices[1]);
  NavMeshBuildInput narrower = road.input;
  narrower.settings.agentRadius = 1.0f;
  NavMeshBuildInput finer = road.input;
  finer.settings.cellSize = 0.25f;
  for (const NavMeshBuildInput* other : {&moved, &reindexed, &narrower, &finer})
    EXPECT_NE(engine::hashNavMeshInput(*other), base);
}

TEST(NavBuildInput, ASurfaceWiderThanTheTileGridAllowsBuildsNoMesh) {
  NavMeshBuildInput stray = lRoad().input;
  // One far-away vertex would stretch the grid over millions of tiles.
  const int n = static_cast<int>(stray.vertices.size());
  stray.vertices.insert(stray.vertices.end(), {{1e6f, 0, 1e6f}, {1e6f + 20, 0, 1e6f}, {1e6f, 0, 1e6f + 20}});
  stray.indices.insert(stray.indices.end(), {n, n + 1, n + 2});
  EXPECT_EQ(NavMesh::build(stray), nullptr);
}

TEST(NavBuildInput, ARoadFarFromTheOriginBuildsNoMesh) {
  for (float offset : {1e7f, 1e8f, -1e7f}) {
    NavMeshBuildInput far = lRoad().input;
    for (Vec3& v : far.vertices) v.x += offset;
    EXPECT_EQ(NavMesh::build(far), nullptr) << offset;
  }
}

TEST(NavBuildInput, RoadsAcrossManyTilesJoinUp) {
  RoadNetwork road;
  road.addStrip({0, 0}, {300, 0}, 10);  // five 64 m tiles
  road.input.settings.tileSize = 64.0f;
  const auto mesh = NavMesh::build(road.input);
  ASSERT_NE(mesh, nullptr);
  EXPECT_GE(mesh->tileCount(), 5);
  const auto path = mesh->findPath({2, 0, 0}, {298, 0, 0});
  ASSERT_EQ(path.status(), engine::NavPathStatus::Complete);
  EXPECT_NEAR(path.length(), 296.0f, 1.0f);
  EXPECT_EQ(path.corners().size(), 2u);  // straight across every tile seam
}

}  // namespace
