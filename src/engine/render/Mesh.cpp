/*
 * Turns loose vertices and indices into a packed mesh with checked triangles, a bounding sphere
 * and a unique id. Count and bounds are worked out once in the constructor, so they survive
 * letting go of the arrays.
 */
#include "engine/render/Mesh.h"

#include <atomic>

#include <glm/gtc/packing.hpp>

namespace engine {

namespace {
// Atomic, so meshes made on different threads still get distinct ids; 0 is not handed out at the
// start.
std::atomic<std::uint64_t> nextMeshId{1};
}

PackedVertex PackedVertex::pack(const Vertex& v) {
  return {v.position, glm::packSnorm3x10_1x2(Vec4(v.normal, 0.0f)),
          glm::packHalf4x16(Vec4(v.color.r, v.color.g, v.color.b, v.color.a))};
}

Vertex PackedVertex::unpack() const {
  const Vec4 c = glm::unpackHalf4x16(color);
  const Vec3 n(glm::unpackSnorm3x10_1x2(normal));
  // Ten-bit rounding leaves the length slightly off 1, so it is restored; a zero normal stays zero
  // instead of being divided by 0.
  const float length = glm::length(n);
  return {position, length > 0 ? n / length : n, Color{c.r, c.g, c.b, c.a}};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, CpuCopy cpuCopy)
    : cpuCopy_(cpuCopy), id_(nextMeshId.fetch_add(1)) {
  // A mesh lives as long as what shows it: packed, and no room kept for growth it will never have.
  vertices_.reserve(vertices.size());
  for (const Vertex& v : vertices) vertices_.push_back(PackedVertex::pack(v));
  // Frees the unpacked input before the index array is reserved, which keeps the peak memory down.
  std::vector<Vertex>().swap(vertices);
  indices_.reserve(indices.size());
  const std::size_t n = vertices_.size();
  // With 7 indices, i takes 0 and 3 and stops at 6, as 6 + 2 is past the end.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
      indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
  triangleCount_ = indices_.size() / 3;

  if (vertices_.empty()) return;
  Vec3 lo = vertices_.front().position, hi = lo;
  for (const PackedVertex& v : vertices_) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  boundsCenter_ = (lo + hi) * 0.5f;
  for (const PackedVertex& v : vertices_)
    boundsRadius_ = glm::max(boundsRadius_, glm::length(v.position - boundsCenter_));
}

std::vector<Vertex> Mesh::vertices() const {
  std::vector<Vertex> out;
  out.reserve(vertices_.size());
  for (const PackedVertex& v : vertices_) out.push_back(v.unpack());
  return out;
}

void Mesh::letGoOfCpuCopy() const {
  if (cpuCopy_ != CpuCopy::LetGoOnceUploaded) return;
  // A swap gives the memory back, where clear() would keep the capacity.
  std::vector<PackedVertex>().swap(vertices_);
  std::vector<std::uint32_t>().swap(indices_);
}

}  // namespace engine
