#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/platform/Gl.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshClusters.h"

namespace engine {

// GPU copies of meshes, by mesh id. Each vertex array also reads per-instance attributes
// (world matrix, colour, emission, lights) from the shared instance buffer. A large mesh's
// triangles are uploaded in clusters (see MeshClusters.h) that a view may draw alone. Copies of
// meshes that have died are freed by sweep().
class GlMeshCache {
 public:
  // World matrix, colour, emission (24 floats), then the packed list of lights that reach it.
  static constexpr GLsizei kInstanceStride = 25 * sizeof(float);

  explicit GlMeshCache(GLuint instanceBuffer) : instanceBuffer_(instanceBuffer) {}
  ~GlMeshCache();
  GlMeshCache(const GlMeshCache&) = delete;
  GlMeshCache& operator=(const GlMeshCache&) = delete;

  struct Bound {
    GLsizei count;                          // indices, the whole mesh
    std::span<const MeshCluster> clusters;  // empty: drawn whole
  };
  // Binds the mesh's vertex array with instances read from `firstInstance` on.
  Bound bind(const std::shared_ptr<const Mesh>& mesh, std::size_t firstInstance);
  void sweep();

 private:
  struct Entry {
    std::weak_ptr<const Mesh> mesh;
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    std::vector<MeshCluster> clusters;
  };
  Entry upload(const Mesh& mesh);
  static void release(Entry& e);

  GLuint instanceBuffer_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
