/*
 * Gathers triangles into one shared vertex and index list, to be turned into a single mesh at the
 * end. Every shape comes down to quad: ribbon makes tops, bandSides makes walls, and block is a
 * two-point band using both. Calls append, so their order doesn't matter, and mesh leaves the
 * collected triangles in the buffer.
 */
#include "content/city/GeometryBuffer.h"

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

void GeometryBuffer::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal, Color color) {
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (Vec3 p : {a, b, c, d}) vertices_.push_back({p, normal, color});
  // Callers needn't care about winding: flatRect's corners give a cross product pointing down, so
  // its indices go in reversed as 3, 2, 0, 2, 1, 0.
  const bool facing = glm::dot(glm::cross(b - a, c - a), normal) >= 0;
  const std::uint32_t order[6] = {0, 1, 2, 0, 2, 3};
  for (int k = 0; k < 6; ++k) indices_.push_back(base + (facing ? order[k] : order[5 - k]));
}

void GeometryBuffer::flatRect(Vec2 min, Vec2 max, float y, Color color) {
  quad({min.x, y, min.y}, {max.x, y, min.y}, {max.x, y, max.y}, {min.x, y, max.y}, engine::kUp, color);
}

void GeometryBuffer::ribbon(const std::vector<Vec3>& left, const std::vector<Vec3>& right, Color color) {
  for (std::size_t i = 1; i < left.size() && i < right.size(); ++i)
    quad(left[i - 1], right[i - 1], right[i], left[i], engine::kUp, color);
}

void GeometryBuffer::bandSides(const std::vector<Vec3>& left, const std::vector<Vec3>& right, float bottom, Color color) {
  auto wall = [&](Vec3 p, Vec3 q, Vec3 away) {
    const Vec3 across(q.z - p.z, 0.0f, p.x - q.x);
    const float len = glm::length(across);
    // Points that coincide in plan give no direction to divide by, so they get no wall.
    if (len < 1e-5f) return;
    const Vec3 n = across / len * (glm::dot(across, away) < 0 ? -1.0f : 1.0f);
    quad({p.x, bottom, p.z}, {q.x, bottom, q.z}, q, p, n, color);
  };
  const std::size_t n = std::min(left.size(), right.size());
  for (std::size_t i = 1; i < n; ++i) {
    wall(left[i - 1], left[i], left[i - 1] - right[i - 1]);
    wall(right[i - 1], right[i], right[i - 1] - left[i - 1]);
  }
  // The end walls need a neighbouring point to face away from, and with n at 0 the index n - 1
  // would wrap round.
  if (n < 2) return;
  wall(left[0], right[0], left[0] - left[1]);
  wall(left[n - 1], right[n - 1], left[n - 1] - left[n - 2]);
}

void GeometryBuffer::block(Vec3 lo, Vec3 hi, Color color) {
  const std::vector<Vec3> left{{lo.x, hi.y, lo.z}, {lo.x, hi.y, hi.z}};
  const std::vector<Vec3> right{{hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}};
  ribbon(left, right, color);
  bandSides(left, right, lo.y, color);
}

std::vector<Vec3> GeometryBuffer::positions() const {
  std::vector<Vec3> out;
  out.reserve(vertices_.size());
  for (const engine::Vertex& v : vertices_) out.push_back(v.position);
  return out;
}

std::shared_ptr<const engine::Mesh> GeometryBuffer::mesh() const {
  // The town's shapes are made anew with each scene and only drawn: the GPU copy is enough.
  return std::make_shared<const engine::Mesh>(vertices_, indices_, engine::Mesh::CpuCopy::LetGoOnceUploaded);
}

}  // namespace content
