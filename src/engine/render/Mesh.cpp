#include "engine/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, CpuCopy cpuCopy)
    : vertices_(std::move(vertices)), cpuCopy_(cpuCopy), id_(nextMeshId.fetch_add(1)) {
  // A mesh lives as long as what shows it: no room kept for growth it will never have.
  vertices_.shrink_to_fit();
  indices_.reserve(indices.size());
  const std::size_t n = vertices_.size();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
    if (indices[i] < n && indices[i + 1] < n && indices[i + 2] < n)
      indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
  triangleCount_ = indices_.size() / 3;

  if (vertices_.empty()) return;
  Vec3 lo = vertices_.front().position, hi = lo;
  for (const Vertex& v : vertices_) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  boundsCenter_ = (lo + hi) * 0.5f;
  for (const Vertex& v : vertices_)
    boundsRadius_ = glm::max(boundsRadius_, glm::length(v.position - boundsCenter_));
}

void Mesh::letGoOfCpuCopy() const {
  if (cpuCopy_ != CpuCopy::LetGoOnceUploaded) return;
  std::vector<Vertex>().swap(vertices_);
  std::vector<std::uint32_t>().swap(indices_);
}

}  // namespace engine
