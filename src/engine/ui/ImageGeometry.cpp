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

void closeDistinct(Polygon& p) {
  if (p.size() > 1 && glm::distance(p.front(), p.back()) <= 1e-4f) p.pop_back();
}

// Clockwise from the top; counter-clockwise when mirrored.
Vec2 sweepDirection(float angle, bool mirrored) {
  return {mirrored ? -std::sin(angle) : std::sin(angle), -std::cos(angle)};
}

}  // namespace

Polygon roundedRectOutline(const Rect& rect, float radius) {
  float r = std::clamp(std::isnan(radius) ? 0.0f : radius, 0.0f, std::min(rect.width(), rect.height()) * 0.5f);
  if (r <= 0) return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};

  int segments = std::clamp(static_cast<int>(std::ceil(r * kPi * 0.5f / kArcPixelsPerSegment)), 2, 64);
  // Corner centres clockwise from the top-left, each arc starting where the previous edge ends.
  const Vec2 centres[4] = {{rect.min.x + r, rect.min.y + r},
                           {rect.max.x - r, rect.min.y + r},
                           {rect.max.x - r, rect.max.y - r},
                           {rect.min.x + r, rect.max.y - r}};
  Polygon out;
  for (int corner = 0; corner < 4; ++corner) {
    float start = kPi + corner * kPi * 0.5f;
    for (int i = 0; i <= segments; ++i) {
      float a = start + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(segments);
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
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

std::vector<Polygon> fillPieces(const Rect& rect, float cornerRadius, FillMethod method, float amount,
                                bool reversed) {
  Polygon outline = roundedRectOutline(rect, cornerRadius);
  float t = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::None || t >= 1) return {outline};
  if (t <= 0) return {};

  if (method == FillMethod::Horizontal) {
    float edge = reversed ? rect.max.x - t * rect.width() : rect.min.x + t * rect.width();
    Polygon piece = clipToHalfPlane(outline, {edge, rect.min.y}, {reversed ? 1.0f : -1.0f, 0.0f});
    return piece.empty() ? std::vector<Polygon>{} : std::vector<Polygon>{piece};
  }

  // Radial: wedges of at most a quarter turn stay convex when cut from a convex outline.
  float sweep = t * 2 * kPi;
  int count = static_cast<int>(std::ceil(sweep / (kPi * 0.5f)));
  Vec2 centre = rect.center();
  std::vector<Polygon> pieces;
  for (int i = 0; i < count; ++i) {
    float a0 = sweep * static_cast<float>(i) / static_cast<float>(count);
    float a1 = sweep * static_cast<float>(i + 1) / static_cast<float>(count);
    Polygon piece = clipToHalfPlane(outline, centre, sweepDirection(a0 + kPi * 0.5f, reversed));
    piece = clipToHalfPlane(piece, centre, sweepDirection(a1 - kPi * 0.5f, reversed));
    if (!piece.empty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace engine
