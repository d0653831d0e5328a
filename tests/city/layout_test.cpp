/*
 * Checks the generated town's geometry: that a seed fixes it, that it has the intended size and
 * variety, and that nothing stands where it should not. Most tests read the shared shipped town,
 * while the seed tests generate their own towns for comparison. Roads are swept point by point
 * against a grid index of buildings, and the driveable mesh is tested by asking whether points
 * fall inside its flattened triangles. In the flat rectangles y stands for world z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "CityTestSupport.h"

using content::Building;
using content::City;
using content::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

// Buildings bucketed by 50 m squares, so the road sweep below stays quick.
class BuildingIndex {
 public:
  // A building is entered in every square its footprint touches, so one that straddles x = 50 is
  // listed on both sides and a lookup needs to read only the square of its own point.
  explicit BuildingIndex(const City& city) : city_(city) {
    for (std::size_t i = 0; i < city.buildings.size(); ++i) {
      const Rect& f = city.buildings[i].footprint;
      for (int x = cell(f.min.x); x <= cell(f.max.x); ++x)
        for (int z = cell(f.min.y); z <= cell(f.max.y); ++z) cells_[{x, z}].push_back(i);
    }
  }
  // Returns the first building whose footprint holds the point, or null. The exact test is still
  // needed, as sharing a square only means being near.
  const Building* at(Vec2 p) const {
    auto it = cells_.find({cell(p.x), cell(p.y)});
    if (it == cells_.end()) return nullptr;
    for (std::size_t i : it->second)
      if (city_.buildings[i].footprint.contains(p)) return &city_.buildings[i];
    return nullptr;
  }

 private:
  // Rounds down rather than towards zero: -10 lands in square -1, where a plain cast would put it
  // in square 0 along with +10.
  static int cell(float v) { return static_cast<int>(std::floor(v / 50.0f)); }
  // Held by reference, and at() returns pointers into it, so the city must outlive the index and
  // its building list must not change.
  const City& city_;
  std::map<std::pair<int, int>, std::vector<std::size_t>> cells_;
};

// Compares exactly and in order, without tolerance, because the same seed has to repeat every
// value and also the order of generation.
bool sameBuildings(const City& a, const City& b) {
  if (a.buildings.size() != b.buildings.size()) return false;
  for (std::size_t i = 0; i < a.buildings.size(); ++i) {
    const Building &x = a.buildings[i], &y = b.buildings[i];
    if (x.footprint.min != y.footprint.min || x.footprint.max != y.footprint.max || x.height != y.height ||
        !(x.color == y.color))
      return false;
  }
  return true;
}

}  // namespace

TEST(CityLayout, OneSeedAlwaysLaysOutTheSameTown) {
  // Starts from the config the shipped town carries, so both runs get identical input and any
  // difference comes from the generator itself.
  const content::CityConfig config = shippedCity().config;
  const City a = content::generateCity(config);
  const City b = content::generateCity(config);
  EXPECT_TRUE(sameBuildings(a, b));
  // The counts are asserted first because the loop indexes both lists with the one counter.
  ASSERT_EQ(a.trees.size(), b.trees.size());
  for (std::size_t i = 0; i < a.trees.size(); ++i) EXPECT_EQ(a.trees[i].position, b.trees[i].position);
  ASSERT_EQ(a.graph.lanes().size(), b.graph.lanes().size());
  for (std::size_t i = 0; i < a.graph.lanes().size(); ++i) {
    EXPECT_EQ(a.graph.lanes()[i].points, b.graph.lanes()[i].points);
    EXPECT_EQ(a.graph.lanes()[i].next, b.graph.lanes()[i].next);
  }
  ASSERT_EQ(a.graph.places().size(), b.graph.places().size());
  for (std::size_t i = 0; i < a.graph.places().size(); ++i) {
    EXPECT_EQ(a.graph.places()[i].name, b.graph.places()[i].name);
    EXPECT_EQ(a.graph.places()[i].position, b.graph.places()[i].position);
  }
}

TEST(CityLayout, AnotherSeedLaysOutAnotherTown) {
  const City& shipped = shippedCity();
  const City other = content::generateCity(shipped.config, shipped.config.seed + 1);
  EXPECT_FALSE(sameBuildings(shipped, other));
  // The seed passed as an argument replaces the one in the config, and the town records the seed
  // it was really built with.
  EXPECT_EQ(other.config.seed, shipped.config.seed + 1);
}

TEST(CityLayout, TownIsAboutOneAndAHalfKilometresAcross) {
  const City& city = shippedCity();
  // Grows one rectangle round the field, the runway and each junction; its sides are the town's
  // extent.
  Rect built = city.field.merged(city.runway);
  for (const content::Junction& j : city.junctions) built = built.merged(j.area());
  EXPECT_GT(built.size().x, 1300.0f);
  EXPECT_LT(built.size().x, 1800.0f);
  EXPECT_GT(built.size().y, 900.0f);
}

TEST(CityLayout, StreetsIncludeAvenuesCurvesAndFourWayJunctions) {
  const City& city = shippedCity();
  int avenues = 0, curves = 0, crossings = 0;
  for (const content::Road& r : city.roads) {
    // The comparisons add as 0 or 1, so these sums are counts.
    avenues += r.kind == content::RoadKind::Avenue;
    // A straight road needs just two centre points; more than two mean a bend.
    curves += r.centre.size() > 2;
  }
  for (const content::Junction& j : city.junctions) crossings += std::count(j.roadSides.begin(), j.roadSides.end(), true) == 4;
  EXPECT_GT(avenues, 10);
  EXPECT_GE(curves, 3);  // the rounded corners and the country road
  EXPECT_GT(crossings, 40);
}

// The sweep covers each carriageway and its pavements, every metre, across the full width.
TEST(CityLayout, BuildingsStandClearOfRoadsPavementsAndJunctions) {
  const City& city = shippedCity();
  const BuildingIndex index(city);
  const float pw = city.config.pavementWidth;
  for (const content::Road& road : city.roads) {
    const float length = content::polyline::length(road.centre);
    // Half the carriageway plus the pavement where there is one. With a half width of 5 and a
    // pavement of 3, the sweep runs from -8 to 8 across the road.
    const float reach = road.halfWidth() + (road.pavement ? pw : 0.0f);
    for (float s = 0; s <= length; s += 1.0f)
      for (float lateral = -reach; lateral <= reach; lateral += 0.5f) {
        const Vec3 p = content::polyline::pointAt(road.centre, s) +
                       content::polyline::rightOf(content::polyline::directionAt(road.centre, s)) * lateral;
        ASSERT_EQ(index.at(content::flat(p)), nullptr) << "building on the road at " << p.x << ", " << p.z;
      }
  }
  for (const content::Junction& j : city.junctions) {
    // Junctions get a sweep of their own, as points beside a road's centre line need not cover
    // their corners.
    const Rect area = j.area().expanded(j.pavement ? pw : 0.0f);
    for (float x = area.min.x; x <= area.max.x; x += 0.5f)
      for (float z = area.min.y; z <= area.max.y; z += 0.5f) ASSERT_EQ(index.at({x, z}), nullptr);
  }
}

TEST(CityLayout, BuildingsOverlapNeitherEachOtherNorLotsNorTheField) {
  const City& city = shippedCity();
  // Grouping by block keeps the pairwise comparison small; comparing more than 500 buildings all
  // with each other would take over 100,000 checks.
  std::map<int, std::vector<const Building*>> byBlock;
  for (const Building& b : city.buildings) byBlock[b.block].push_back(&b);
  for (const auto& [block, group] : byBlock)
    for (std::size_t i = 0; i < group.size(); ++i)
      for (std::size_t k = i + 1; k < group.size(); ++k)
        EXPECT_FALSE(group[i]->footprint.overlaps(group[k]->footprint)) << "block " << block;
  for (const Building& b : city.buildings) {
    for (const content::Surface& s : city.surfaces) EXPECT_FALSE(b.footprint.overlaps(s.area));
    EXPECT_FALSE(b.footprint.overlaps(city.field));
  }
}

TEST(CityLayout, BuildingsVaryInHeightWidthAndColour) {
  const City& city = shippedCity();
  ASSERT_GT(city.buildings.size(), 500u);
  // The lows start huge and the highs at 0, so the first building sets all four.
  float lowest = 1e9f, highest = 0, narrowest = 1e9f, widest = 0;
  std::set<std::tuple<int, int, int>> colours;
  for (const Building& b : city.buildings) {
    lowest = std::min(lowest, b.height);
    highest = std::max(highest, b.height);
    const float w = std::max(b.footprint.size().x, b.footprint.size().y);
    narrowest = std::min(narrowest, w);
    widest = std::max(widest, w);
    // Colours are sorted into steps of 0.05 per channel, so 0.52 and 0.54 both give 10 and count
    // as one. Tiny differences cannot reach the required 8.
    colours.insert({int(b.color.r * 20), int(b.color.g * 20), int(b.color.b * 20)});
  }
  EXPECT_GT(highest - lowest, 25.0f);
  EXPECT_GT(widest - narrowest, 10.0f);
  EXPECT_GE(colours.size(), 8u);
}

TEST(CityLayout, StreetsHaveLampsAndTrees) {
  const City& city = shippedCity();
  EXPECT_GT(city.lamps.size(), 500u);
  EXPECT_GT(city.trees.size(), 500u);
  // A lamp stands on a pavement: off the carriageway, within a pavement's width of it.
  for (const content::Lamp& lamp : city.lamps) {
    const float off = distanceOffCarriageway(city, lamp.position);
    // Zero or less would put the lamp on a carriageway or its edge. A lamp 6 m from the centre of
    // a road with half width 5 gives 1.
    ASSERT_GT(off, 0.0f);
    ASSERT_LT(off, city.config.pavementWidth);
  }
}

TEST(CityLayout, ThereIsAPoliceStationParksAndAnAirstripBesideTheField) {
  const City& city = shippedCity();
  auto count = [&](auto pred) { return std::count_if(city.buildings.begin(), city.buildings.end(), pred); };
  EXPECT_EQ(count([](const Building& b) { return b.style == content::BuildingStyle::PoliceStation; }), 1);
  EXPECT_GE(std::count_if(city.blocks.begin(), city.blocks.end(),
                          [](const content::Block& b) { return b.use == content::BlockUse::Park; }),
            1);
  EXPECT_FALSE(city.field.empty());
  EXPECT_FALSE(city.runway.empty());
  EXPECT_FALSE(city.field.overlaps(city.runway));
  // Together with the check above this means the two do not overlap but lie close: growing the
  // field by 60 m on each side must reach the runway.
  EXPECT_TRUE(city.field.expanded(60.0f).overlaps(city.runway)) << "the runway lies beside the field";
}

TEST(DriveableSurface, CoversEveryLaneFacesUpAndSkipsBuildings) {
  const City& city = shippedCity();
  const content::TriangleSoup soup = city.driveableSurface();
  ASSERT_EQ(soup.indices.size() % 3, 0u);
  struct Tri {
    Vec2 a, b, c;
  };
  std::vector<Tri> tris;
  for (std::size_t i = 0; i < soup.indices.size(); i += 3) {
    // Indices are checked before they are used to read vertices below.
    ASSERT_LT(std::max({soup.indices[i], soup.indices[i + 1], soup.indices[i + 2]}), soup.vertices.size());
    const Vec3 a = soup.vertices[soup.indices[i]], b = soup.vertices[soup.indices[i + 1]], c = soup.vertices[soup.indices[i + 2]];
    // The cross product points up only for one winding: (0,0,0), (0,0,1), (1,0,0) gives y = 1. A
    // triangle without area gives 0 and fails too.
    ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces down";
    tris.push_back({content::flat(a), content::flat(b), content::flat(c)});
  }
  // Tries each triangle in turn. A point is inside when it lies on the same side of all three
  // edges; both signs are accepted, so winding does not matter, and points on an edge count as
  // covered, which leaves no gaps along shared edges.
  auto covered = [&](Vec2 p) {
    auto side = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    for (const Tri& t : tris) {
      const float d1 = side(p, t.a, t.b), d2 = side(p, t.b, t.c), d3 = side(p, t.c, t.a);
      if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
  };
  for (const content::Lane& lane : city.graph.lanes())
    for (float s = 0.1f; s < lane.length; s += 2.0f) {
      const Vec3 p = content::polyline::pointAt(lane.points, s);
      ASSERT_TRUE(covered(content::flat(p))) << p.x << ", " << p.z;
    }
  // Tests the middle of each footprint only, which is enough to show that the surface does not run
  // through under the building.
  for (const Building& b : city.buildings) EXPECT_FALSE(covered(b.footprint.centre()));
}
