#include <algorithm>
#include <limits>
#include <string>

#include "content/city/CityLayout.h"

namespace content::layout {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kQuayDepth = 18.0f;      // concrete from the pavement to the water's edge
constexpr float kWaterReach = 260.0f;    // the harbour basin out from the quay
constexpr float kWaterOverhang = 80.0f;  // the basin reaches past the docks at each end
constexpr float kCraneSpacing = 48.0f;
constexpr float kBollardSpacing = 9.0f;
constexpr float kSeawallThickness = 1.0f;
constexpr Vec2 kContainerSpot{4.0f, 8.0f};  // a stack with room to walk round it
constexpr Vec2 kStallPitch{7.0f, 8.0f};
constexpr float kAisle = 6.0f;          // the market's paths across its middle, kept clear of stalls
constexpr int kContainerColours = 6;
constexpr int kStallColours = 5;

// The docks' quay runs along the north edge of the town when the district reaches it, else along
// its south edge.
void layDocks(City& city, const Grid& g, const District& d, CityRandom& random) {
  const CityConfig& c = city.config;
  const bool north = d.row1 == c.rows;
  if (!north && d.row0 != 0) return;  // inland docks have no water
  const int line = north ? c.rows : 0;
  const float sign = north ? 1.0f : -1.0f;
  float half = 0;
  for (int i = d.column0; i < d.column1; ++i) half = std::max(half, g.rowRoadHalf(i, line));
  const float edge = g.z[line] + sign * (half + c.pavementWidth);  // the pavement's outer edge
  const float water = edge + sign * kQuayDepth;
  const float west = g.x[d.column0], east = g.x[d.column1];
  const Rect quay{{west, std::min(edge, water)}, {east, std::max(edge, water)}};
  city.surfaces.push_back({quay, SurfaceKind::Quay});
  city.water = {{west - kWaterOverhang, std::min(water, water + sign * kWaterReach)},
                {east + kWaterOverhang, std::max(water, water + sign * kWaterReach)}};
  city.surfaces.push_back({city.water, SurfaceKind::Water});
  // Round the basin: a wall no car drives through, tiled so that contacts stay precise.
  constexpr float kTile = 100.0f, t = kSeawallThickness * 0.5f;
  const Rect& w = city.water;
  for (float x = w.min.x; x < w.max.x; x += kTile)
    for (float z : {w.min.y, w.max.y}) city.seawalls.push_back({{x, z - t}, {std::min(x + kTile, w.max.x), z + t}});
  for (float z = w.min.y; z < w.max.y; z += kTile)
    for (float x : {w.min.x, w.max.x}) city.seawalls.push_back({{x - t, z}, {x + t, std::min(z + kTile, w.max.y)}});
  const float yaw = north ? 0.0f : 180.0f;  // cranes' booms reach out over the water
  int crane = 0;
  for (float x = west + kCraneSpacing * 0.5f; x < east - 10.0f; x += kCraneSpacing)
    city.fixtures.push_back({FixtureKind::Crane, lift({x, (edge + water) * 0.5f}), yaw, crane++ % 2});
  for (float x = west + 2.0f; x < east; x += kBollardSpacing)
    city.fixtures.push_back({FixtureKind::Bollard, lift({x, water - sign * 1.2f}), yaw, 0});

  // Container stacks in the yards the warehouses leave.
  for (int j = d.row0; j < d.row1; ++j)
    for (int i = d.column0; i < d.column1; ++i) {
      const Rect plot = city.blocks[j * c.columns + i].plot;
      for (float z = plot.min.y + kContainerSpot.y * 0.5f + 2; z < plot.max.y - kContainerSpot.y * 0.5f - 2; z += kContainerSpot.y)
        for (float x = plot.min.x + kContainerSpot.x * 0.5f + 2; x < plot.max.x - kContainerSpot.x * 0.5f - 2; x += kContainerSpot.x) {
          const Rect spot = Rect::around({x, z}, kContainerSpot);
          const bool clear = std::none_of(city.buildings.begin(), city.buildings.end(), [&](const Building& b) {
            return b.footprint.expanded(1.5f).overlaps(spot);
          });
          if (!clear || roadClearance(city, spot) < 1.0f || random.chance(0.3f)) continue;
          city.fixtures.push_back({FixtureKind::Containers, lift({x, z}), 0.0f, random.below(3 * kContainerColours)});
        }
    }
  city.graph.addPlace({"quay_west", lift({west, g.z[line]}, kRoadHeight), 90.0f, {12.0f, 0.0f, 12.0f}});
  city.graph.addPlace({"quay_east", lift({east, g.z[line]}, kRoadHeight), 270.0f, {12.0f, 0.0f, 12.0f}});
  city.graph.addPlace({"quay", lift({(west + east) * 0.5f, g.z[line]}, kRoadHeight), 90.0f, {east - west, 0.0f, 8.0f}});
}

// The market square: the cell paved over, stalls in rows with two paths across the middle.
void layMarket(City& city, const District& d, CityRandom& random) {
  const CityConfig& c = city.config;
  for (int j = d.row0; j < d.row1; ++j)
    for (int i = d.column0; i < d.column1; ++i) {
      const Rect plot = city.blocks[j * c.columns + i].plot;
      city.surfaces.push_back({plot, SurfaceKind::Plaza});
      const Vec2 mid = plot.centre();
      const Rect stalls = plot.expanded(-6.0f);
      for (float z = stalls.min.y + kStallPitch.y * 0.5f; z < stalls.max.y; z += kStallPitch.y)
        for (float x = stalls.min.x + kStallPitch.x * 0.5f; x < stalls.max.x; x += kStallPitch.x) {
          if (std::abs(x - mid.x) < kAisle || std::abs(z - mid.y) < kAisle) continue;
          city.fixtures.push_back({FixtureKind::Stall, lift({x, z}), random.chance(0.5f) ? 0.0f : 180.0f,
                                   random.below(kStallColours)});
        }
      city.graph.addPlace({"market_square", lift(mid, kRoadHeight), 0.0f, {plot.size().x, 0.0f, plot.size().y}});
    }
}

// A district's own name: the crossing nearest its middle.
void nameDistrict(City& city, const Grid& g, const District& d) {
  const Vec2 mid{(g.x[d.column0] + g.x[d.column1]) * 0.5f, (g.z[d.row0] + g.z[d.row1]) * 0.5f};
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int j = d.row0; j <= d.row1; ++j)
    for (int i = d.column0; i <= d.column1; ++i) {
      const int n = g.node(i, j);
      if (n < 0) continue;
      const float distance = glm::length(flat(city.junctions[n].position) - mid);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = n;
      }
    }
  if (best < 0) return;
  const Junction& j = city.junctions[best];
  city.graph.addPlace({d.name, j.position, 0.0f, {j.halfSize.x * 2, 0.0f, j.halfSize.y * 2}});
}

}  // namespace

void layDistricts(City& city, const Grid& grid, CityRandom& random) {
  for (const District& d : city.config.districts) {
    if (d.style == DistrictStyle::Docks) layDocks(city, grid, d, random);
    if (d.style == DistrictStyle::Market) layMarket(city, d, random);
    nameDistrict(city, grid, d);
  }
}

}  // namespace content::layout

namespace content {

engine::Vec2 Fixture::footprint() const {
  switch (kind) {
    case FixtureKind::Crane: return {11.0f, 9.0f};
    case FixtureKind::Bollard: return {0.6f, 0.6f};
    case FixtureKind::Containers: return {2.5f, 6.1f};
    case FixtureKind::Stall: return {3.2f, 2.6f};
  }
  return {1.0f, 1.0f};
}

float Fixture::height() const {
  switch (kind) {
    case FixtureKind::Crane: return 34.0f;
    case FixtureKind::Bollard: return 0.7f;
    case FixtureKind::Containers: return 2.6f * float(1 + variant % 3);
    case FixtureKind::Stall: return 2.6f;
  }
  return 1.0f;
}

}  // namespace content
