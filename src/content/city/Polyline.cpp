/*
 * Measures, cuts, shifts and samples ground lines. Positions along a line are found by walking its
 * pieces and using up their horizontal lengths, while interpolation still carries the height.
 * Repeated points make pieces of zero length, which the functions step over or answer with a
 * fallback direction. The results of length(), project() and pointAt() therefore share one scale
 * and can be passed from one to another.
 */
#include "content/city/Polyline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::polyline {

using engine::Vec3;

namespace {

Vec3 horizontal(Vec3 v) { return {v.x, 0.0f, v.z}; }

float flatDistance(Vec3 a, Vec3 b) { return glm::length(horizontal(b - a)); }

// Dividing a vector this short would give NaN or a meaningless direction, so the caller supplies
// one.
Vec3 unitOr(Vec3 v, Vec3 fallback) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : fallback;
}

}  // namespace

Vec3 rightOf(Vec3 dir) { return unitOr({dir.z, 0.0f, -dir.x}, engine::kRight); }

float yawOf(Vec3 dir) { return glm::degrees(std::atan2(dir.x, dir.z)); }

float length(const Points& points) {
  float total = 0;
  for (std::size_t i = 1; i < points.size(); ++i) total += flatDistance(points[i - 1], points[i]);
  return total;
}

// With points at x = 0, 10 and 30, 15 m along leaves 5 m for the second piece, a quarter of its 20
// m, which gives x = 15.
Vec3 pointAt(const Points& points, float along) {
  if (points.empty()) return Vec3(0.0f);
  float left = std::max(along, 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float piece = flatDistance(points[i - 1], points[i]);
    if (left <= piece && piece > 0) return glm::mix(points[i - 1], points[i], left / piece);
    left -= piece;
  }
  return points.back();
}

Vec3 directionAt(const Points& points, float along) {
  if (points.size() < 2) return engine::kForward;
  float left = std::max(along, 0.0f);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float piece = flatDistance(points[i - 1], points[i]);
    // The last piece also answers for distances past the end. If it has no length, the direction
    // from first to last point is used below.
    if ((left <= piece || i + 1 == points.size()) && piece > 0)
      return unitOr(horizontal(points[i] - points[i - 1]), engine::kForward);
    left -= piece;
  }
  return unitOr(horizontal(points.back() - points.front()), engine::kForward);
}

Points slice(const Points& points, float from, float to) {
  const float total = length(points);
  from = std::clamp(from, 0.0f, total);
  // Relies on `from` being clamped already. A range given backwards shrinks to a single spot,
  // returned as two equal points.
  to = std::clamp(to, from, total);
  Points out{pointAt(points, from)};
  float start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    start += flatDistance(points[i - 1], points[i]);
    // Strict comparisons keep a corner lying exactly on a cut from appearing twice.
    if (start > from && start < to) out.push_back(points[i]);
  }
  out.push_back(pointAt(points, to));
  return out;
}

Points offset(const Points& points, float right) {
  Points out;
  out.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // A missing neighbour counts as zero, so an end point is shifted square to its only piece.
    const Vec3 in = i > 0 ? unitOr(horizontal(points[i] - points[i - 1]), Vec3(0.0f)) : Vec3(0.0f);
    const Vec3 on = i + 1 < points.size() ? unitOr(horizontal(points[i + 1] - points[i]), Vec3(0.0f))
                                          : Vec3(0.0f);
    // The shift has the same length at every corner, so a bend narrows the gap: at a right angle,
    // 2 m leaves about 1.41 m to either piece's line.
    out.push_back(points[i] + rightOf(in + on) * right);
  }
  return out;
}

Points reversed(Points points) {
  std::reverse(points.begin(), points.end());
  return points;
}

Projection project(const Points& points, Vec3 p) {
  Projection best;
  best.distance = std::numeric_limits<float>::infinity();
  // One point forms no piece for the loop to visit, so it is answered here.
  if (points.size() == 1) {
    best.point = points.front();
    best.distance = flatDistance(p, points.front());
  }
  float start = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 a = points[i - 1], b = points[i];
    const Vec3 ab = horizontal(b - a);
    const float piece = glm::length(ab);
    const float t =
        piece > 0 ? std::clamp(glm::dot(horizontal(p - a), ab) / (piece * piece), 0.0f, 1.0f) : 0.0f;
    const Vec3 q = glm::mix(a, b, t);
    const float d = flatDistance(p, q);
    // On a tie the earlier piece is kept.
    if (d < best.distance) {
      best.distance = d;
      best.point = q;
      best.along = start + t * piece;
      // Only the sideways part counts, so beyond the line's ends `distance` can be larger than the
      // size of `lateral`.
      best.lateral = piece > 0 ? glm::dot(horizontal(p - q), rightOf(ab)) : 0.0f;
    }
    start += piece;
  }
  return best;
}

Points bezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float step) {
  // The path through the control points is never shorter than the curve, so it serves as an upper
  // estimate: 30 m at a step of 4 gives 8 pieces.
  const float hull = glm::length(p1 - p0) + glm::length(p2 - p1) + glm::length(p3 - p2);
  const int pieces = std::clamp(static_cast<int>(std::ceil(hull / std::max(step, 0.1f))), 1, 512);
  Points out;
  out.reserve(pieces + 3);
  for (int i = 0; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / pieces, u = 1.0f - t;
    out.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
  }
  // A short first and last piece along the handles, so offsets at the ends come out square
  // to the curve's end directions (where it meets a junction's side).
  constexpr float kEndPiece = 0.25f;
  // The length test also keeps normalize() away from a handle of zero length.
  if (glm::length(p1 - p0) > kEndPiece * 2 && pieces > 1)
    out.insert(out.begin() + 1, p0 + glm::normalize(p1 - p0) * kEndPiece);
  if (glm::length(p3 - p2) > kEndPiece * 2 && pieces > 1) out.insert(out.end() - 1, p3 - glm::normalize(p3 - p2) * kEndPiece);
  return out;
}

}  // namespace content::polyline
