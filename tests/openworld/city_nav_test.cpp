// The town's navigation mesh: routes between road points exist, run on the roads, and the
// mesh is kept in the data directory between runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ShippedTown.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"
#include "content/town/DataDirectory.h"

namespace {

using content::City;
using engine::Vec3;

// How far a point lies outside the carriageways, the crossings' curved corners and the parking
// lots (negative or zero: on one).
float offRoad(const City& city, Vec3 p) {
  for (const content::Junction& j : city.junctions)
    if (j.area().contains(content::flat(p))) return 0;
  if (content::onKerbCornerRoadway(city, content::flat(p))) return 0;
  for (const content::Surface& s : city.surfaces)
    if (s.kind == content::SurfaceKind::Lot && s.area.contains(content::flat(p))) return 0;
  float best = 1e30f;
  for (const content::Road& road : city.roads)
    best = std::min(best, content::polyline::project(road.centre, p).distance - road.halfWidth());
  return best;
}

TEST(CityNavMesh, BuildsOverTheWholeTown) {
  const auto& mesh = shippedTownNavMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_GT(mesh->tileCount(), 1);
  EXPECT_GT(mesh->polygonCount(), 100);
}

TEST(CityNavMesh, AnyTwoRoadPointsAreJoinedByARouteAlongTheRoads) {
  const City& city = shippedTown();
  const auto& mesh = shippedTownNavMesh();
  ASSERT_NE(mesh, nullptr);
  std::mt19937 rng(2024);
  for (int pair = 0; pair < 40; ++pair) {
    const Vec3 from = city.graph.randomDestination(rng)->position;
    const Vec3 to = city.graph.randomDestination(rng)->position;
    const engine::NavPath path = mesh->findPath(from, to);
    ASSERT_EQ(path.status(), engine::NavPathStatus::Complete) << pair;
    const auto& corners = path.corners();
    EXPECT_LT(glm::distance(content::flat(corners.front()), content::flat(from)), 0.5f) << pair;
    EXPECT_LT(glm::distance(content::flat(corners.back()), content::flat(to)), 0.5f) << pair;
    // Every metre of the route lies on the roads (the agent's radius keeps it off the kerb).
    float worst = -1e30f;
    for (std::size_t i = 1; i < corners.size(); ++i)
      for (float t = 0; t <= 1; t += 1.0f / std::max(1.0f, glm::distance(corners[i - 1], corners[i])))
        worst = std::max(worst, offRoad(city, glm::mix(corners[i - 1], corners[i], t)));
    EXPECT_LE(worst, 0.05f) << pair;
    // No longer than the lanes' own way by much: it takes the roads, not a detour.
    const float lanes = content::polyline::length(city.graph.route(from, to));
    EXPECT_LT(path.length(), lanes * 1.15f + 30.0f) << pair;
  }
}

TEST(CityNavMesh, TheStationBayIsOnTheRouteNetwork) {
  const City& city = shippedTown();
  const content::Place* spawn = city.graph.place("spawn_player");
  ASSERT_NE(spawn, nullptr);
  const engine::NavPath path = shippedTownNavMesh()->findPath(spawn->position, city.graph.lanes().front().points.front());
  EXPECT_EQ(path.status(), engine::NavPathStatus::Complete);
}

struct TempDataDirectory {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("patrol-openworld-" + std::to_string(::getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDataDirectory() { content::setDataDirectory(path); }
  ~TempDataDirectory() {
    content::setDataDirectory({});
    std::filesystem::remove_all(path);
  }
};

TEST(CityNavMesh, IsCachedInTheDataDirectoryAndLoadedFromThere) {
  TempDataDirectory dir;
  const auto built = content::cityNavMesh(shippedTown());
  ASSERT_NE(built, nullptr);
  const std::filesystem::path cache = dir.path / "navmesh";
  ASSERT_TRUE(std::filesystem::is_directory(cache));
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache)) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
  const auto loaded = content::cityNavMesh(shippedTown());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->serialize(), built->serialize());
}

TEST(CityNavMesh, WithoutADataDirectoryNothingIsWritten) {
  content::setDataDirectory({});
  EXPECT_NE(content::cityNavMesh(shippedTown()), nullptr);
  EXPECT_TRUE(content::dataDirectory().empty());
}

}  // namespace
