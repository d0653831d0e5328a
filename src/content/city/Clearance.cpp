/*
 * Measures how much room a rectangle has beside the streets, counted from the outer edge of the
 * pavement where there is one. Distances are taken to road centre lines and then reduced by the
 * road's reach, while junctions are compared as rectangles. The smallest result wins, and a
 * negative one means overlap.
 */
#include <algorithm>
#include <limits>

#include "content/city/CityLayout.h"

namespace content::layout {

using engine::Vec2;

namespace {

// Liang-Barsky: does any part of segment ab lie inside the rectangle?
bool segmentEnters(Vec2 a, Vec2 b, const Rect& r) {
  // t0 to t1 is the stretch of the segment still inside; each side of the rectangle can only
  // shorten it.
  float t0 = 0, t1 = 1;
  const Vec2 d = b - a;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x - r.min.x, r.max.x - a.x, a.y - r.min.y, r.max.y - a.y};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this side, the segment is either wholly beyond it or not limited by it, and
    // dividing would fail.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const float t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

float pointSegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Without a crossing, the shortest distance touches an end of the segment or a corner of the
// rectangle, so testing those is enough.
float segmentRectDistance(Vec2 a, Vec2 b, const Rect& r) {
  if (segmentEnters(a, b, r)) return 0;
  float d = std::min(r.distanceTo(a), r.distanceTo(b));
  for (Vec2 corner : {r.min, r.max, Vec2(r.min.x, r.max.y), Vec2(r.max.x, r.min.y)})
    d = std::min(d, pointSegmentDistance(corner, a, b));
  return d;
}

// Distance between two rectangles; overlapping ones count as a metre inside each other.
float rectGap(const Rect& a, const Rect& b) {
  if (a.overlaps(b)) return -1.0f;
  return glm::length(glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0.0f)));
}

}  // namespace

float roadClearance(const City& city, const Rect& rect) {
  const float pavement = city.config.pavementWidth;
  // Stays infinite in a city without roads and junctions.
  float clearance = std::numeric_limits<float>::infinity();
  for (const Road& road : city.roads) {
    const float reach = road.halfWidth() + (road.pavement ? pavement : 0.0f);
    for (std::size_t i = 1; i < road.centre.size(); ++i)
      clearance = std::min(clearance, segmentRectDistance(flat(road.centre[i - 1]), flat(road.centre[i]), rect) - reach);
  }
  for (const Junction& j : city.junctions)
    clearance = std::min(clearance, rectGap(j.area().expanded(j.pavement ? pavement : 0.0f), rect));
  return clearance;
}

}  // namespace content::layout
