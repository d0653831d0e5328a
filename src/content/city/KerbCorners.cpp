#include "content/city/KerbCorners.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/city/Polyline.h"

namespace content {

using engine::Vec2;

namespace {

constexpr int kCurveSteps = 8;             // even: the roadway's fan takes them two at a time
constexpr float kCornerTolerance = 1.5f;   // m: a road's kerb ends this close to its corner's point
constexpr float kShortRoadShare = 0.4f;    // of a road's length at most goes into each end's curve

// Corner k lies between side k and side k + 1 (counter-clockwise): its signs along x and z.
constexpr float kCornerX[4] = {1, -1, -1, 1};
constexpr float kCornerZ[4] = {1, 1, -1, -1};

Side sideLeaving(const Junction& junction, engine::Vec3 towards) {
  const engine::Vec3 d = towards - junction.position;
  if (std::abs(d.x) >= std::abs(d.z)) return d.x >= 0 ? kEast : kWest;
  return d.z >= 0 ? kNorth : kSouth;
}

}  // namespace

std::vector<Vec2> KerbCorner::curve() const {
  std::vector<Vec2> out;
  const Vec2 c = centre();
  for (int k = 0; k <= kCurveSteps; ++k) {
    const float t = 0.5f * glm::pi<float>() * static_cast<float>(k) / kCurveSteps;
    out.push_back(c - outB * (radius * std::cos(t)) - outA * (radius * std::sin(t)));
  }
  return out;
}

bool KerbCorner::roadwayContains(Vec2 p) const {
  const float u = glm::dot(p - point, outA), v = glm::dot(p - point, outB);
  return u >= 0 && v >= 0 && u <= radius && v <= radius && glm::length(p - centre()) >= radius;
}

std::vector<KerbCorner> kerbCorners(const Junction& junction) {
  std::vector<KerbCorner> out;
  if (!junction.pavement) return out;
  for (int k = 0; k < 4; ++k) {
    const KerbCurve& curve = junction.kerbCurves[k];
    if (curve.radius <= 0) continue;
    KerbCorner corner;
    corner.outA = {kCornerX[k], 0.0f};
    corner.outB = {0.0f, kCornerZ[k]};
    corner.point = curve.corner;
    corner.radius = curve.radius;
    out.push_back(corner);
  }
  return out;
}

float kerbCurveReach(const Junction& junction, Vec2 kerbPoint) {
  for (const KerbCorner& corner : kerbCorners(junction))
    if (glm::length(corner.point - kerbPoint) < kCornerTolerance)
      // To where the curve meets this road's kerb line (a narrower road's kerb line meets the
      // other road's inside the junction's square).
      return std::min(glm::length(corner.point + corner.outA * corner.radius - kerbPoint),
                      glm::length(corner.point + corner.outB * corner.radius - kerbPoint));
  return 0.0f;
}

bool onKerbCornerRoadway(const City& city, Vec2 p) {
  for (const Junction& j : city.junctions) {
    if (!j.area().expanded(city.config.kerbRadius).contains(p)) continue;
    for (const KerbCorner& corner : kerbCorners(j))
      if (corner.roadwayContains(p)) return true;
  }
  return false;
}

float laneTurnRadius(const CityConfig& config) { return config.kerbRadius + config.laneWidth * 0.5f; }

namespace layout {

void curveKerbCorners(City& city) {
  // Each junction side's road: whether it has pavements, its half width and its length.
  struct SideRoad {
    bool pavement = false;
    float halfWidth = 0;
    float length = 0;
  };
  std::vector<std::array<SideRoad, 4>> sides(city.junctions.size());
  for (const Road& road : city.roads) {
    if (road.centre.size() < 2) continue;
    const float length = polyline::length(road.centre);
    const SideRoad side{road.pavement, road.halfWidth(), length};
    sides[road.from][sideLeaving(city.junctions[road.from], road.centre[1])] = side;
    sides[road.to][sideLeaving(city.junctions[road.to], road.centre[road.centre.size() - 2])] = side;
  }
  for (std::size_t n = 0; n < city.junctions.size(); ++n) {
    Junction& j = city.junctions[n];
    for (int k = 0; k < 4; ++k) {
      const SideRoad& a = sides[n][k];
      const SideRoad& b = sides[n][(k + 1) % 4];
      const bool curved = j.pavement && j.roadSides[k] && j.roadSides[(k + 1) % 4] && a.pavement && b.pavement;
      if (!curved) continue;
      // Sides 0 and 2 lead along x, 1 and 3 along z: the road along z sets the corner's x.
      const SideRoad& alongX = k % 2 == 0 ? a : b;
      const SideRoad& alongZ = k % 2 == 0 ? b : a;
      j.kerbCurves[k].corner = flat(j.position) + Vec2(kCornerX[k] * alongZ.halfWidth, kCornerZ[k] * alongX.halfWidth);
      j.kerbCurves[k].radius = std::min(city.config.kerbRadius, kShortRoadShare * std::min(a.length, b.length));
    }
  }
}

}  // namespace layout

}  // namespace content
