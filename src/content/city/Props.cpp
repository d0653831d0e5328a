#include <algorithm>
#include <cmath>

#include "content/city/CityLayout.h"
#include "content/city/Polyline.h"

namespace content::layout {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kJunctionClearance = 8.0f;  // no lamp or tree this close to a road's end
constexpr float kKerbInset = 0.6f;          // lamp posts stand this far in from the kerb
// A corner's kerb curve no further than this inside the straight kerb's line leaves a lamp post
// room on the pavement.
constexpr float kCurveInset = 0.25f;  // m

// How far from a road's end a corner's kerb curve of `radius` still lies more than `inset`
// inside the straight kerb's line.
float curveWithin(float radius, float inset) {
  return radius - std::sqrt(std::max(0.0f, 2.0f * radius * inset - inset * inset));
}

// The margin widens the gap at both ends, so a gap from 20 to 26 with margin 3 blocks 17 to 29 on
// its side.
bool inKerbGap(const Road& road, int side, float along, float margin) {
  for (const KerbGap& gap : road.kerbGaps)
    if (gap.side == side && along >= gap.from - margin && along <= gap.to + margin) return true;
  return false;
}

// Street lamps along both pavements, staggered, with trees halfway between them.
void lineStreet(City& city, const Road& road, CityRandom& random) {
  const CityConfig& c = city.config;
  const float length = polyline::length(road.centre);
  const float clearance = std::max(kJunctionClearance, curveWithin(c.kerbRadius, kCurveInset));
  int side = 1;
  for (float s = c.lampSpacing * 0.5f; s < length - clearance; s += c.lampSpacing * 0.5f, side = -side) {
    if (s < clearance || inKerbGap(road, side, s, 3.0f)) continue;
    const Vec3 across = polyline::rightOf(polyline::directionAt(road.centre, s)) * static_cast<float>(side);
    const Vec3 kerb = polyline::pointAt(road.centre, s) + across * road.halfWidth();
    city.lamps.push_back({Vec3(kerb.x, 0.0f, kerb.z) + across * kKerbInset, -across});
  }
  for (float s = c.streetTreeSpacing * 0.5f; s < length - clearance; s += c.streetTreeSpacing)
    for (int treeSide : {-1, 1}) {
      const float along = s + c.lampSpacing * 0.25f * treeSide;
      if (along < clearance || along > length - clearance || inKerbGap(road, treeSide, along, 4.0f))
        continue;
      const Vec3 across = polyline::rightOf(polyline::directionAt(road.centre, along)) * static_cast<float>(treeSide);
      const Vec3 p = polyline::pointAt(road.centre, along) + across * (road.halfWidth() + c.pavementWidth * 0.65f);
      city.trees.push_back({Vec3(p.x, 0.0f, p.z), random.range(6.0f, 8.5f), false, random.below(3)});
    }
}

// Trees along the country road's verges and scattered in the country around the town,
// leaving the field, the runway and whatever is built clear.
void plantCountryside(City& city, const Grid& grid, CityRandom& random) {
  const CityConfig& c = city.config;
  const Rect town{{grid.x.front(), grid.z.front()}, {grid.x.back(), grid.z.back()}};
  const Rect country = town.merged(city.runway).merged(city.field).expanded(160.0f);
  std::vector<Rect> keepOut{city.field.expanded(10.0f), city.runway.expanded(40.0f), town.expanded(20.0f)};
  // Buildings that belong to a block are left to the town rectangle.
  for (const Building& b : city.buildings)
    if (b.block < 0) keepOut.push_back(b.footprint.expanded(8.0f));
  for (const Surface& s : city.surfaces) keepOut.push_back(s.area.expanded(4.0f));

  // Rejected spots use up tries but not trees: 100 trees allow 2000 tries, after which the country
  // simply gets fewer.
  for (int k = 0, tries = 0; k < c.outskirtsTrees && tries < c.outskirtsTrees * 20; ++tries) {
    // Braces evaluate their values from left to right, here and where trees are added. Function
    // arguments have no fixed order, which could let one seed give different towns.
    const Vec2 p{random.range(country.min.x, country.max.x), random.range(country.min.y, country.max.y)};
    const Rect trunk = Rect::around(p, Vec2(4.0f));
    if (roadClearance(city, trunk) < 3.0f) continue;
    if (std::any_of(keepOut.begin(), keepOut.end(), [&](const Rect& r) { return r.overlaps(trunk); })) continue;
    city.trees.push_back({lift(p), random.range(6.0f, 11.0f), random.chance(0.5f), random.below(3)});
    ++k;
  }
}

}  // namespace

void layProps(City& city, const Grid& grid, CityRandom& random) {
  for (const Road& road : city.roads)
    if (road.pavement) lineStreet(city, road, random);
  plantCountryside(city, grid, random);
}

}  // namespace content::layout
