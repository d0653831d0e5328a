/*
 * Checks route finding on the fixture town, where one mesh is built per test and queried directly.
 * Paths between road points must be complete and stay on the roads, while ends off the mesh are
 * snapped, cut short or refused depending on how far they lie and what can be reached. Further
 * tests cover sampling within a distance and repeatable builds. The last ones construct NavPath by
 * hand, without a mesh, to check its distances and its handling of missing corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "RoadNetwork.h"
#include "engine/nav/NavMesh.h"

using engine::NavMesh;
using engine::NavPath;
using engine::NavPathStatus;
using engine::Vec3;

namespace {

struct TownPaths : ::testing::Test {
  RoadNetwork town = fixtureTown();
  // Built from town, so it must stay declared after it.
  std::shared_ptr<NavMesh> mesh = NavMesh::build(town.input);

  // A fatal failure in SetUp keeps the test body from running, so the tests can use mesh without
  // checking it again.
  void SetUp() override { ASSERT_NE(mesh, nullptr); }

  // Every corner and points all along every segment, midpoints included, lie over a road.
  void expectOnRoads(const NavPath& path) const {
    const auto& c = path.corners();
    for (std::size_t i = 0; i < c.size(); ++i) {
      EXPECT_TRUE(town.onRoad(c[i])) << "corner " << i;
      // The last corner starts no segment, and c[i + 1] would read past the end.
      if (i + 1 == c.size()) break;
      // Samples at one eighth to seven eighths of the segment, with k = 4 the midpoint. The ends
      // are corners and are checked above. On an 80 m segment the samples lie 10 m apart.
      for (int k = 1; k < 8; ++k) {
        const Vec3 p = glm::mix(c[i], c[i + 1], k / 8.0f);
        EXPECT_TRUE(town.onRoad(p)) << "segment " << i << " at " << p.x << "," << p.z;
      }
    }
  }
};

// Ignores height, so a mesh surface slightly above or below the requested point does not count as
// distance.
float horizontalDistance(Vec3 a, Vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(TownPaths, AnyTwoRoadPointsAreJoinedByAPathThatStaysOnTheRoads) {
  const auto points = fixtureRoadPoints();
  // The pairs include a point with itself and both directions of the same trip.
  for (Vec3 from : points)
    for (Vec3 to : points) {
      SCOPED_TRACE(::testing::Message() << "from " << from.x << "," << from.z << " to " << to.x << "," << to.z);
      const NavPath path = mesh->findPath(from, to);
      ASSERT_EQ(path.status(), NavPathStatus::Complete);
      ASSERT_FALSE(path.empty());
      EXPECT_LT(horizontalDistance(path.corners().front(), from), 0.5f);
      EXPECT_LT(horizontalDistance(path.corners().back(), to), 0.5f);
      // Never shorter than the straight line, never a wild detour through the grid.
      EXPECT_GE(path.length() + 0.5f, horizontalDistance(from, to));
      // The constant leaves room for near pairs that must go round a block: points 50 m apart may
      // take up to 180 m.
      EXPECT_LT(path.length(), 2.0f * horizontalDistance(from, to) + 80.0f);
      expectOnRoads(path);
    }
}

TEST_F(TownPaths, ACurvedRoadIsFollowedThroughCornersOnIt) {
  const Vec3 curveStart{106, 0, 0}, curveEnd{165, 0, 62};
  const NavPath path = mesh->findPath(curveStart, curveEnd);
  ASSERT_EQ(path.status(), NavPathStatus::Complete);
  // The chord cuts the inside of the bend, so the path needs corners along it.
  EXPECT_GE(path.corners().size(), 4u);
  expectOnRoads(path);
}

struct OffMeshCase {
  const char* name;
  Vec3 point;
};

TEST_F(TownPaths, AnEndBeyondTheSearchExtentGivesNoCorners) {
  const OffMeshCase cases[] = {
      {"middle of a block", {25, 0, 25}},
      {"far above a junction", {50, 40, 50}},
      {"far below a junction", {50, -40, 50}},
      {"outside the town", {600, 0, 600}},
      {"not a number", {std::nanf(""), 0, 0}},
      {"infinitely far", {std::numeric_limits<float>::infinity(), 0, 0}},
  };
  const Vec3 road{0, 0, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked both ways round, because a bad start and a bad goal must be refused alike.
    for (const NavPath& path : {mesh->findPath(road, c.point), mesh->findPath(c.point, road)}) {
      EXPECT_EQ(path.status(), NavPathStatus::Invalid);
      EXPECT_TRUE(path.corners().empty());
    }
    EXPECT_FALSE(mesh->nearestPoint(c.point).has_value());
  }
}

TEST_F(TownPaths, AnEndNearARoadIsSnappedOntoIt) {
  // 12 m north of the southern road's centre line, 7 m off its edge.
  const Vec3 beside{25, 1.5f, 12};
  const NavPath path = mesh->findPath({0, 0, 0}, beside);
  ASSERT_EQ(path.status(), NavPathStatus::Complete);
  EXPECT_TRUE(town.onRoad(path.corners().back()));
  EXPECT_NEAR(path.corners().back().x, 25.0f, 0.5f);
  const auto nearest = mesh->nearestPoint(beside);
  ASSERT_TRUE(nearest.has_value());
  EXPECT_TRUE(town.onRoad(*nearest));
  // The road's edge is at z = 5, and the mesh stops short of it by the agent's radius.
  EXPECT_LT(nearest->z, 5.0f);
}

TEST_F(TownPaths, AnUnreachableGoalGivesAPartialPathThatEndsOnTheReachableRoads) {
  const NavPath path = mesh->findPath({0, 0, 50}, kIslandPoint);
  // Partial rather than Invalid, since the goal does lie on the mesh but nothing connects it to
  // the start.
  ASSERT_EQ(path.status(), NavPathStatus::Partial);
  ASSERT_FALSE(path.empty());
  EXPECT_GT(path.corners().back().x, -6.0f);  // on the western grid road, not the island
  expectOnRoads(path);
}

TEST_F(TownPaths, ASamplePositionIsFoundOnlyWithinTheGivenDistance) {
  // The road's edge is 7 m away, so a reach of 5 m finds nothing and one of 10 m does. Infinity is
  // a valid reach, while negative and NaN distances find nothing.
  const Vec3 beside{25, 0, 12};
  struct Case {
    float maxDistance;
    bool found;
  } cases[] = {{5.0f, false},
               {10.0f, true},
               {std::numeric_limits<float>::infinity(), true},
               {-1.0f, false},
               {std::nanf(""), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.maxDistance);
    const auto sample = mesh->samplePosition(beside, c.maxDistance);
    ASSERT_EQ(sample.has_value(), c.found);
    if (sample) {
      EXPECT_TRUE(town.onRoad(*sample));
      EXPECT_LE(glm::distance(*sample, beside), c.maxDistance);
    }
  }
  // A huge reach from far away still finds the town (and does not walk endless empty tiles).
  EXPECT_TRUE(mesh->samplePosition({1e7f, 0, 1e7f}, std::numeric_limits<float>::infinity()).has_value());
}

TEST_F(TownPaths, APathToItsOwnStartHasNoLength) {
  const NavPath path = mesh->findPath({50, 0, 50}, {50, 0, 50});
  ASSERT_EQ(path.status(), NavPathStatus::Complete);
  EXPECT_FLOAT_EQ(path.length(), 0.0f);
}

TEST(NavDeterminism, TheSameInputGivesTheSameMeshAndTheSamePaths) {
  const RoadNetwork town = fixtureTown();
  const auto first = NavMesh::build(town.input);
  const auto second = NavMesh::build(town.input);
  ASSERT_TRUE(first && second);
  // The cache tests lean on this when they compare a rebuilt file with the first one byte for
  // byte.
  EXPECT_EQ(first->serialize(), second->serialize());
  // Routes through a grid can be equally long, so equal paths also need ties to be settled the
  // same way each time.
  const auto points = fixtureRoadPoints();
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    EXPECT_EQ(first->findPath(points[i], points[i + 1]), second->findPath(points[i], points[i + 1]));
}

TEST(NavPathDistance, RemainingDistanceIsMeasuredFromTheNearestPointOfThePath) {
  // Two legs of 10 m. From (5, 0, 3) the nearest point is (5, 0, 0), leaving 5 + 10 = 15; the 3 m
  // to the path are not added. From (12, 0, 5) it is (10, 0, 5), leaving 5. Positions before the
  // start or past the end clamp to 20 and 0.
  const NavPath path(NavPathStatus::Complete, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
  struct Case {
    Vec3 position;
    float remaining;
  } cases[] = {{{0, 0, 0}, 20}, {{5, 0, 3}, 15}, {{12, 0, 5}, 5}, {{10, 0, 10}, 0},
               {{-5, 0, 0}, 20}, {{10, 0, 30}, 0}};
  for (const auto& c : cases) EXPECT_NEAR(path.remainingFrom(c.position), c.remaining, 1e-4f);
  EXPECT_FLOAT_EQ(path.length(), 20.0f);
}

TEST(NavPathDistance, APathWithoutCornersIsInvalidWhateverItIsCalled) {
  // The constructor keeps status and corners in agreement: no corners forces Invalid, and Invalid
  // drops whatever corners were passed.
  const NavPath path(NavPathStatus::Complete, {});
  EXPECT_EQ(path.status(), NavPathStatus::Invalid);
  EXPECT_EQ(NavPath(NavPathStatus::Invalid, {{1, 2, 3}}).corners().size(), 0u);
  EXPECT_FLOAT_EQ(path.remainingFrom({1, 2, 3}), 0.0f);
}

}  // namespace
