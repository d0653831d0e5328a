/*
 * Builds flat road geometry by adding triangles to one vertex and index list, and tests whether a
 * point lies on them. Strips and arcs are both made of quads with four vertices of their own, so
 * neighbouring pieces meet by position and share no vertices. The points in fixtureRoadPoints()
 * are written by hand from the layout in fixtureTown(), so the two must change together.
 */
#include "RoadNetwork.h"

#include <cmath>

using engine::Vec2;
using engine::Vec3;

void RoadNetwork::addQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Taken before the corners are added, so the indices point at them. With 8 vertices present, the
  // triangles are 8, 9, 10 and 8, 10, 11, so the corners must be given in order round the quad.
  const int base = static_cast<int>(input.vertices.size());
  for (Vec2 p : {a, b, c, d}) input.vertices.emplace_back(p.x, 0.0f, p.y);
  input.indices.insert(input.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void RoadNetwork::addStrip(Vec2 from, Vec2 to, float width) {
  // The two ends must differ, as a zero length can't be normalised. From (0, -5) to (0, 105) with
  // width 10, side is (-5, 0) and the road spans x from -5 to 5.
  const Vec2 along = glm::normalize(to - from);
  const Vec2 side = Vec2(-along.y, along.x) * (width * 0.5f);
  addQuad(from - side, to - side, to + side, from + side);
}

void RoadNetwork::addArc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width, int segments) {
  auto at = [&](int i, float r) {
    const float a = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / segments);
    return centre + Vec2(std::cos(a), std::sin(a)) * r;
  };
  const float inner = radius - width * 0.5f, outer = radius + width * 0.5f;
  for (int i = 0; i < segments; ++i) addQuad(at(i, inner), at(i, outer), at(i + 1, outer), at(i + 1, inner));
}

bool RoadNetwork::onRoad(Vec3 p) const {
  auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
  const Vec2 q(p.x, p.z);
  for (std::size_t i = 0; i + 2 < input.indices.size(); i += 3) {
    const Vec3 a = input.vertices[input.indices[i]], b = input.vertices[input.indices[i + 1]],
               c = input.vertices[input.indices[i + 2]];
    const Vec2 a2(a.x, a.z), b2(b.x, b.z), c2(c.x, c.z);
    const float d1 = cross(a2, b2, q), d2 = cross(b2, c2, q), d3 = cross(c2, a2, q);
    // Inside, the three signs agree, whichever way the triangle winds. A zero counts for neither
    // side, so a point on an edge is on the road.
    const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0, hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(hasNegative && hasPositive)) return true;
  }
  return false;
}

RoadNetwork fixtureTown() {
  RoadNetwork town;
  for (float line : {0.0f, 50.0f, 100.0f}) {
    // Running 5 metres past the outer centre lines, half a road's width, fills the corners of the
    // outer junctions.
    town.addStrip({line, -5.0f}, {line, 105.0f}, 10.0f);
    town.addStrip({-5.0f, line}, {105.0f, line}, 10.0f);
  }
  town.addStrip({100.0f, 0.0f}, {105.0f, 0.0f}, 10.0f);
  // Quarter circle from (105, 0) heading east to (165, 60) heading north.
  town.addArc({105.0f, 60.0f}, 60.0f, -90.0f, 0.0f, 10.0f, 24);
  town.addStrip({165.0f, 60.0f}, {165.0f, 105.0f}, 10.0f);
  town.addStrip({170.0f, 100.0f}, {100.0f, 100.0f}, 10.0f);
  town.addStrip({-40.0f, 0.0f}, {-40.0f, 100.0f}, 10.0f);
  return town;
}

std::vector<Vec3> fixtureRoadPoints() {
  // The middle of the curve, at -45 degrees: s is about 42.4, which puts the point near (147.4,
  // 17.6).
  const float s = std::sqrt(0.5f) * 60.0f;
  return {{0, 0, 0},     {50, 0, 50},   {100, 0, 100}, {25, 0, 0},      {50, 0, 75},
          {0, 0, 100},   {100, 0, 20},  {135, 0, 100}, {105 + s, 0, 60 - s}, {165, 0, 80}};
}
