/*
 * Runs the stages that lay out a town and turns its finished roads and junctions into triangles.
 * The stages of generateCity fill one City in turn and share one random source, with the street
 * grid coming first because the later stages build on it.
 */
#include "content/city/CityLayout.h"

#include "content/city/DriveableQuads.h"
#include "content/city/KerbCorners.h"
#include "content/city/Polyline.h"

namespace content {

using engine::Vec2;
using engine::Vec3;

namespace {

// Appends a quad of four corners in order, wound to face up.
void addUpQuad(TriangleSoup& soup, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const auto base = static_cast<std::uint32_t>(soup.vertices.size());
  soup.vertices.insert(soup.vertices.end(), {a, b, c, d});
  // Only the first triangle is tested, so the corners must run in order round the quad. (0,0,0),
  // (1,0,0), (1,0,1) gives y = -1, and the indices are then written backwards.
  const bool up = glm::cross(b - a, c - a).y >= 0;
  const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; ++k) soup.indices.push_back(base + (up ? order[k] : order[5 - k]));
}

Rect boundsOf(const City& city) {
  Rect r = city.field.merged(city.runway);
  for (const Junction& j : city.junctions) r = r.merged(j.area());
  for (const Building& b : city.buildings) r = r.merged(b.footprint);
  for (const Tree& t : city.trees) r = r.merged(Rect::around(flat(t.position), Vec2(1.0f)));
  // An empty basin is left out so that its corners cannot stretch the bounds.
  if (!city.water.empty()) r = r.merged(city.water);
  return r.expanded(50.0f);
}

}  // namespace

void forEachDriveableQuad(const City& city, const std::function<void(Vec3, Vec3, Vec3, Vec3)>& quad) {
  for (const Road& road : city.roads) {
    // A negative offset lies left of the road's direction.
    const auto left = polyline::offset(road.centre, -road.halfWidth());
    const auto right = polyline::offset(road.centre, road.halfWidth());
    for (std::size_t i = 1; i < road.centre.size(); ++i) quad(left[i - 1], right[i - 1], right[i], left[i]);
  }
  for (const Junction& j : city.junctions) {
    const Rect a = j.area();
    const float y = j.position.y;
    quad(lift(a.min, y), lift({a.max.x, a.min.y}, y), lift(a.max, y), lift({a.min.x, a.max.y}, y));
    // A curved corner's roadway: a fan from the square corner to the kerb's curve, two of its
    // steps to a quad.
    for (const KerbCorner& corner : kerbCorners(j)) {
      const std::vector<Vec2> curve = corner.curve();
      // Neighbouring quads share a curve point: five points give quads over 0-1-2 and 2-3-4. The
      // curve needs an even number of steps to be covered to its end.
      for (std::size_t k = 0; k + 2 < curve.size(); k += 2)
        quad(lift(corner.point, y), lift(curve[k], y), lift(curve[k + 1], y), lift(curve[k + 2], y));
    }
  }
}

TriangleSoup City::driveableSurface() const {
  TriangleSoup soup;
  forEachDriveableQuad(*this, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { addUpQuad(soup, a, b, c, d); });
  return soup;
}

City generateCity(const CityConfig& config) { return generateCity(config, config.seed); }

City generateCity(const CityConfig& config, std::uint32_t seed) {
  City city;
  city.config = config;
  city.config.seed = seed;
  // Every stage given `random` advances it, so reordering them or adding a draw changes what later
  // stages produce for the same seed.
  CityRandom random(seed);
  const layout::Grid grid = layout::layStreets(city, random);
  layout::layAirfield(city, grid);
  layout::layBlocks(city, grid, random);
  layout::layDistricts(city, grid, random);
  layout::layProps(city, grid, random);
  layout::buildRoadGraph(city);
  layout::addSpawnPoints(city, random);
  city.bounds = boundsOf(city);
  return city;
}

}  // namespace content
