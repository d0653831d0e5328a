/*
 * Builds the polygons that images are filled with. fillShape starts from the rounded outline, then
 * returns it whole, cuts it at a vertical line for a horizontal fill, or gathers a fan around the
 * centre for a radial one. Near-coincident neighbours are dropped along the way, since zero-length
 * edges have no usable direction for anti-aliasing. Results keep the clockwise winding, and fills
 * that collapse below three points come back empty.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kArcPixelsPerSegment = 3.0f;

void pushDistinct(Polygon& out, Vec2 p) {
  if (out.empty() || glm::distance(out.back(), p) > 1e-4f) out.push_back(p);
}

// The last point also neighbours the first, a pair that pushDistinct never compares.
void closeDistinct(Polygon& p) {
  if (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-4f) p.pop_back();
}

// Clockwise from the top; counter-clockwise when mirrored.
Vec2 sweepDirection(float angle, bool mirrored) {
  return {mirrored ? -std::sin(angle) : std::sin(angle), -std::cos(angle)};
}

// The inverse of sweepDirection for any offset, in [0, 2 pi).
float sweepAngle(Vec2 d, bool mirrored) {
  // The arguments are x and -y rather than y and x, which puts angle 0 at the top: an offset of
  // (1, 0) gives pi/2, or 3 pi/2 when mirrored.
  float a = std::atan2(mirrored ? -d.x : d.x, -d.y);
  return a < 0 ? a + 2 * kPi : a;
}

// Where a ray from a point inside a convex polygon leaves it.
Vec2 rayExit(const Polygon& polygon, Vec2 origin, Vec2 direction) {
  float nearest = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i] - origin, b = polygon[(i + 1) % polygon.size()] - origin;
    Vec2 edge = b - a;
    // Cross products solve origin + direction * along = a + edge * at. A denominator near 0 means
    // that the ray is parallel to the edge.
    float denom = direction.x * edge.y - direction.y * edge.x;
    if (std::abs(denom) < 1e-9f) continue;
    float along = (a.x * edge.y - a.y * edge.x) / denom;        // distance on the ray
    float at = (a.x * direction.y - a.y * direction.x) / denom;  // position on the edge
    // The slack on the edge position keeps a ray through a corner from slipping between both edges
    // by rounding. With no hit, nearest stays 0 and the origin itself is returned.
    if (along > 0 && at >= -1e-5f && at <= 1 + 1e-5f) nearest = nearest > 0 ? std::min(nearest, along) : along;
  }
  return origin + direction * nearest;
}

}  // namespace

Polygon roundedRectOutline(const Rect& rect, float radius) {
  float r = std::clamp(std::isnan(radius) ? 0.0f : radius, 0.0f, std::min(rect.width(), rect.height()) * 0.5f);
  if (r <= 0) return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};

  // About one segment per 3 pixels of quarter arc: a radius of 10 has an arc of 15.7 pixels and
  // gets 6. The limits keep tiny corners round and huge ones affordable.
  int segments = std::clamp(static_cast<int>(std::ceil(r * kPi * 0.5f / kArcPixelsPerSegment)), 2, 64);
  // Corner centres clockwise from the top-left, each arc starting where the previous edge ends.
  const Vec2 centres[4] = {{rect.min.x + r, rect.min.y + r},
                           {rect.max.x - r, rect.min.y + r},
                           {rect.max.x - r, rect.max.y - r},
                           {rect.min.x + r, rect.max.y - r}};
  Polygon out;
  for (int corner = 0; corner < 4; ++corner) {
    // With y down, pi is the left end and growing angles run clockwise, so the first arc goes from
    // left to top.
    float start = kPi + corner * kPi * 0.5f;
    for (int i = 0; i <= segments; ++i) {
      float a = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
      // When the radius is half a side, one arc ends where the next begins, and the duplicate is
      // dropped.
      pushDistinct(out, centres[corner] + r * Vec2(std::cos(a), std::sin(a)));
    }
  }
  closeDistinct(out);
  return out;
}

Polygon clipToHalfPlane(const Polygon& polygon, Vec2 point, Vec2 normal) {
  Polygon out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 prev = polygon[(i + polygon.size() - 1) % polygon.size()];
    Vec2 cur = polygon[i];
    float dp = glm::dot(prev - point, normal);
    float dc = glm::dot(cur - point, normal);
    // The edge crosses the line when the signed distances differ in sign, which also keeps the
    // divisor from being 0. Distances 6 and -2 put the crossing at 6 / 8 of the edge.
    if ((dp < 0) != (dc < 0)) pushDistinct(out, prev + (cur - prev) * (dp / (dp - dc)));
    if (dc >= 0) pushDistinct(out, cur);
  }
  closeDistinct(out);
  if (out.size() < 3) out.clear();
  return out;
}

float polygonArea(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vec2 a = polygon[i];
    Vec2 b = polygon[(i + 1) % polygon.size()];
    // The shoelace sum: with y down, (0,0), (1,0), (1,1), (0,1) is clockwise and gives +1.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

Polygon fillShape(const Rect& rect, float cornerRadius, FillMethod method, float amount, bool reversed) {
  Polygon outline = roundedRectOutline(rect, cornerRadius);
  float t = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::None || t >= 1) return outline;
  if (t <= 0) return {};

  if (method == FillMethod::Horizontal) {
    float edge = reversed ? rect.max.x - t * rect.width() : rect.min.x + t * rect.width();
    // The normal points to the part that is kept. For a rect from x = 0 to 200 and an amount of
    // 0.25, x <= 50 stays, or x >= 150 when reversed.
    return clipToHalfPlane(outline, {edge, rect.min.y}, {reversed ? 1.0f : -1.0f, 0.0f});
  }

  // Radial: the centre, where the sweep leaves the outline, the outline's corners inside the
  // sweep in order, and where the sweep ends.
  Vec2 centre = rect.center();
  float sweep = t * 2 * kPi;
  std::vector<std::pair<float, Vec2>> inside;
  for (Vec2 p : outline) {
    float a = sweepAngle(p - centre, reversed);
    // Points exactly at either end of the sweep are left to the ray exits, which add them. A
    // quarter sweep of a square gives the centre, the top middle, the top-right corner and the
    // right middle.
    if (a > 0 && a < sweep) inside.emplace_back(a, p);
  }
  // The outline starts near the top-left, not at the top where the sweep begins, so its points
  // have to be put in sweep order.
  std::sort(inside.begin(), inside.end(), [](auto& x, auto& y) { return x.first < y.first; });
  Polygon fan{centre};
  pushDistinct(fan, rayExit(outline, centre, sweepDirection(0, reversed)));
  for (auto& [a, p] : inside) pushDistinct(fan, p);
  pushDistinct(fan, rayExit(outline, centre, sweepDirection(sweep, reversed)));
  // The centre stays first, because the fan is drawn from it.
  if (reversed) std::reverse(fan.begin() + 1, fan.end());  // keep it clockwise on screen
  return fan.size() < 3 ? Polygon{} : fan;
}

}  // namespace engine
