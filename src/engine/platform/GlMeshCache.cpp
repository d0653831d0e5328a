/*
 * Uploads a mesh to the GPU the first time it is bound and keeps that copy under the mesh's id
 * until a sweep finds the mesh dead. bind() leaves the vertex array bound and aimed at the
 * caller's run of instances, so the draw has to follow before another bind. A GL context must be
 * current throughout, the destructor included.
 */
#include "engine/platform/GlMeshCache.h"

#include <cstddef>
#include <vector>

namespace engine {

GlMeshCache::~GlMeshCache() {
  for (auto& [id, e] : entries_) release(e);
}

GlMeshCache::Bound GlMeshCache::bind(const std::shared_ptr<const Mesh>& mesh, std::size_t firstInstance) {
  auto it = entries_.find(mesh->id());
  if (it == entries_.end()) it = entries_.emplace(mesh->id(), upload(*mesh)).first;
  // A fresh entry holds an empty weak pointer, which counts as expired; without this the next
  // sweep would free a copy still in use.
  it->second.mesh = mesh;
  glBindVertexArray(it->second.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  // GL 3.3 has no base-instance draw, so the per-instance pointers are moved instead: with
  // firstInstance 3 the base is 300 bytes and the light list is read at 396.
  const std::size_t base = firstInstance * kInstanceStride;
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          reinterpret_cast<const void*>(base + column * 4 * sizeof(float)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<const void*>(base + 16 * sizeof(float)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, kInstanceStride, reinterpret_cast<const void*>(base + 20 * sizeof(float)));
  glVertexAttribIPointer(9, 1, GL_UNSIGNED_INT, kInstanceStride, reinterpret_cast<const void*>(base + 24 * sizeof(float)));
  // The span points into the entry, so it holds until sweep() erases that entry.
  return {it->second.count, it->second.clusters};
}

GlMeshCache::Entry GlMeshCache::upload(const Mesh& mesh) {
  Entry e;
  ClusteredIndices clustered = clusterTriangles(mesh);
  e.count = static_cast<GLsizei>(clustered.indices.size());
  e.clusters = std::move(clustered.clusters);
  glGenVertexArrays(1, &e.vao);
  glGenBuffers(1, &e.vbo);
  glGenBuffers(1, &e.ibo);
  glBindVertexArray(e.vao);
  glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
  const std::span<const PackedVertex> vertices = mesh.packedVertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so bind() need not repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(clustered.indices.size() * sizeof(std::uint32_t)),
               clustered.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  constexpr GLsizei stride = sizeof(PackedVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(PackedVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(PackedVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_HALF_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(PackedVertex, color)));
  for (GLuint a = 3; a <= 9; ++a) {
    glEnableVertexAttribArray(a);
    glVertexAttribDivisor(a, 1);
  }
  // Must come after the clustering and the vertex upload, which both read the mesh's data.
  mesh.letGoOfCpuCopy();
  return e;
}

void GlMeshCache::sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void GlMeshCache::release(Entry& e) {
  glDeleteVertexArrays(1, &e.vao);
  glDeleteBuffers(1, &e.vbo);
  glDeleteBuffers(1, &e.ibo);
}

}  // namespace engine
