/*
 * Builds shapes as vertex and index lists, and merges placed meshes into one. Each shape gives a
 * Builder its positions and outward normals; the Builder winds the triangles to match and hands
 * its lists to a new Mesh. Vertices are shared only across a smooth or flat surface: a hard edge,
 * such as a cylinder's rim, gets separate vertices for the normals on either side. Negative sizes
 * are made positive and low segment counts raised before the loops run.
 */
#include "engine/render/Meshes.h"

#include <algorithm>
#include <cmath>

namespace engine::meshes {

namespace {

constexpr float kTau = 6.28318530718f;

// Collects vertices and triangles; each triangle is wound to face the way its vertices'
// normals point, so the shape code only has to get positions and normals right.
class Builder {
 public:
  std::uint32_t vertex(Vec3 position, Vec3 normal) {
    vertices_.push_back({position, normal, Color{}});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = vertices_[a].position, pb = vertices_[b].position, pc = vertices_[c].position;
    const Vec3 facing = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    // The cross product points to the side from which a, b, c run counterclockwise. If it opposes
    // the summed normals, swapping b and c turns the triangle round; one without area gives 0 and
    // keeps its order. All three vertices must have been added first.
    if (glm::dot(glm::cross(pb - pa, pc - pa), facing) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  // Corners must run around the edge, in either direction, since a to c is the shared diagonal.
  void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  std::shared_ptr<const Mesh> build() {
    return std::make_shared<const Mesh>(std::move(vertices_), std::move(indices_));
  }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

Vec3 ringPoint(float radius, float angle, float y) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// A flat disc facing `normalY` (+1 up, -1 down) at height y.
void addDisc(Builder& b, float radius, float y, float normalY, int segments) {
  const Vec3 n{0.0f, normalY, 0.0f};
  const std::uint32_t centre = b.vertex({0.0f, y, 0.0f}, n);
  std::uint32_t prev = 0;
  // The last step repeats the first rim point, so 24 segments take 25 rim vertices and one centre.
  for (int i = 0; i <= segments; ++i) {
    const std::uint32_t v = b.vertex(ringPoint(radius, kTau * i / segments, y), n);
    if (i > 0) b.triangle(centre, prev, v);
    prev = v;
  }
}

}  // namespace

std::shared_ptr<const Mesh> box(Vec3 size) {
  const Vec3 h = glm::abs(size) * 0.5f;
  Builder b;
  const Vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      const Vec3 n = axes[axis] * sign;
      // For size (2, 4, 6) h is (1, 2, 3): the first face lies 1 along kRight and reaches 2 each
      // way along kUp and 3 along kForward.
      const Vec3 u = axes[(axis + 1) % 3] * h[(axis + 1) % 3];
      const Vec3 v = axes[(axis + 2) % 3] * h[(axis + 2) % 3];
      const Vec3 c = n * h[axis];
      b.quad(b.vertex(c - u - v, n), b.vertex(c + u - v, n), b.vertex(c + u + v, n),
             b.vertex(c - u + v, n));
    }
  return b.build();
}

std::shared_ptr<const Mesh> plane(Vec2 size) {
  const Vec2 h = glm::abs(size) * 0.5f;
  Builder b;
  b.quad(b.vertex({-h.x, 0, -h.y}, kUp), b.vertex({h.x, 0, -h.y}, kUp), b.vertex({h.x, 0, h.y}, kUp),
         b.vertex({-h.x, 0, h.y}, kUp));
  return b.build();
}

std::shared_ptr<const Mesh> cylinder(float radius, float height, int segments) {
  radius = std::abs(radius);
  const float h = std::abs(height) * 0.5f;
  segments = std::max(segments, 3);
  Builder b;
  std::uint32_t prevLow = 0, prevHigh = 0;
  for (int i = 0; i <= segments; ++i) {
    const float a = kTau * i / segments;
    const Vec3 n = ringPoint(1.0f, a, 0.0f);
    const std::uint32_t low = b.vertex(ringPoint(radius, a, -h), n);
    const std::uint32_t high = b.vertex(ringPoint(radius, a, h), n);
    if (i > 0) b.quad(prevLow, prevHigh, high, low);
    prevLow = low;
    prevHigh = high;
  }
  addDisc(b, radius, h, 1.0f, segments);
  addDisc(b, radius, -h, -1.0f, segments);
  return b.build();
}

std::shared_ptr<const Mesh> sphere(float radius, int segments, int rings) {
  radius = std::abs(radius);
  segments = std::max(segments, 3);
  // A single ring would put both rows at the poles, and the two tests below would drop every
  // triangle.
  rings = std::max(rings, 2);
  Builder b;
  std::vector<std::uint32_t> prevRow, row;
  for (int r = 0; r <= rings; ++r) {
    const float theta = kTau * 0.5f * r / rings;
    row.clear();
    for (int s = 0; s <= segments; ++s) {
      const Vec3 n = ringPoint(std::sin(theta), kTau * s / segments, std::cos(theta));
      row.push_back(b.vertex(n * radius, n));
    }
    if (r > 0)
      for (int s = 0; s < segments; ++s) {
        // The pole rows collapse to a point: keep only the triangle with area.
        if (r > 1) b.triangle(prevRow[s], prevRow[s + 1], row[s + 1]);
        if (r < rings) b.triangle(prevRow[s], row[s + 1], row[s]);
      }
    std::swap(prevRow, row);
  }
  return b.build();
}

std::shared_ptr<const Mesh> cone(float radius, float height, int segments) {
  radius = std::abs(radius);
  height = std::abs(height);
  const float h = height * 0.5f;
  segments = std::max(segments, 3);
  Builder b;
  auto sideNormal = [&](float a) {
    // At right angles to the slope, which runs from base to tip as (-radius cos a, height, -radius
    // sin a): their dot product is -radius * height + radius * height = 0.
    const Vec3 n{std::cos(a) * height, radius, std::sin(a) * height};
    const float len = glm::length(n);
    return len > 0 ? n / len : kUp;
  };
  for (int i = 0; i < segments; ++i) {
    const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
    // The tip has no single normal, so each segment gets its own apex vertex, facing midway
    // between its two edges.
    const std::uint32_t apex = b.vertex({0.0f, h, 0.0f}, sideNormal((a0 + a1) * 0.5f));
    b.triangle(apex, b.vertex(ringPoint(radius, a0, -h), sideNormal(a0)),
               b.vertex(ringPoint(radius, a1, -h), sideNormal(a1)));
  }
  addDisc(b, radius, -h, -1.0f, segments);
  return b.build();
}

std::shared_ptr<const Mesh> combine(const std::vector<MeshPart>& parts, Mesh::CpuCopy cpuCopy) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::size_t vertexCount = 0, indexCount = 0;
  for (const MeshPart& part : parts)
    if (part.mesh) {
      vertexCount += part.mesh->vertexCount();
      // Rounds down to whole triangles, as the copying loop does: 8 indices count as 6.
      indexCount += part.mesh->indices().size() / 3 * 3;
    }
  vertices.reserve(vertexCount);
  indices.reserve(indexCount);
  for (const MeshPart& part : parts) {
    if (!part.mesh) continue;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 linear(part.transform);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (const PackedVertex& packed : part.mesh->packedVertices()) {
      Vertex v = packed.unpack();
      v.position = Vec3(part.transform * Vec4(v.position, 1.0f));
      const Vec3 n = normalMatrix * v.normal;
      const float len = glm::length(n);
      // A transform that flattens the part has no usable inverse; a zero, infinite or NaN length
      // falls back to the untransformed normal.
      v.normal = len > 0 && std::isfinite(len) ? n / len : v.normal;
      if (part.color) v.color = *part.color;
      vertices.push_back(v);
    }
    // A mirroring transform reverses the winding, so the last two corners trade places: with base
    // 10, 0 1 2 becomes 10 12 11.
    const bool mirrored = glm::determinant(linear) < 0;
    const auto& src = part.mesh->indices();
    for (std::size_t i = 0; i + 2 < src.size(); i += 3) {
      indices.push_back(base + src[i]);
      indices.push_back(base + src[mirrored ? i + 2 : i + 1]);
      indices.push_back(base + src[mirrored ? i + 1 : i + 2]);
    }
  }
  return std::make_shared<const Mesh>(std::move(vertices), std::move(indices), cpuCopy);
}

Mat4 place(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
  // Scale acts first and the move last, so position is neither scaled nor turned.
  return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(quatFromEuler(eulerDegrees)) *
         glm::scale(Mat4(1.0f), scale);
}

}  // namespace engine::meshes
