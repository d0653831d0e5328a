#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Color color;  // multiplied by the material's base colour
};

// A vertex as a mesh keeps it, on the CPU and the GPU alike: 24 bytes instead of 40. The
// normal in ten bits a component (a unit axis stays exact), the colour in half floats (so a
// colour past 1, a glow's, stays as it is).
struct PackedVertex {
  Vec3 position;
  std::uint32_t normal;
  std::uint64_t color;

  static PackedVertex pack(const Vertex& v);
  Vertex unpack() const;
};
static_assert(sizeof(PackedVertex) == 24);

// A triangle mesh on the CPU. Immutable once made and shared by std::shared_ptr<const Mesh>;
// the id stays the same for the mesh's life so a backend can cache its GPU copy.
// Triangles wind so that (b - a) x (c - a) points out of the surface.
class Mesh {
 public:
  // Whether the vertices and indices stay on the CPU once a renderer has its own copy. A mesh
  // made once for one scene and only ever drawn (the town's roads and buildings) can let go
  // of them then: its vertices() and indices() are empty from that point, its bounds and
  // triangle count stay. Not for meshes shared between renderers or combined later.
  enum class CpuCopy { Kept, LetGoOnceUploaded };

  // Triangles that name a missing vertex, and a trailing partial triangle, are dropped.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, CpuCopy cpuCopy = CpuCopy::Kept);

  // The vertices as made (normals and colours to the packed precision), a copy; empty once let go.
  std::vector<Vertex> vertices() const;
  std::span<const PackedVertex> packedVertices() const { return vertices_; }
  std::size_t vertexCount() const { return vertices_.size(); }
  Vec3 position(std::size_t vertex) const { return vertices_[vertex].position; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t triangleCount() const { return triangleCount_; }
  bool empty() const { return triangleCount_ == 0; }
  CpuCopy cpuCopy() const { return cpuCopy_; }
  // For the renderer, once it has uploaded a mesh made with LetGoOnceUploaded.
  void letGoOfCpuCopy() const;
  std::uint64_t id() const { return id_; }
  // Bounding sphere in mesh space, for culling.
  Vec3 boundsCenter() const { return boundsCenter_; }
  float boundsRadius() const { return boundsRadius_; }

 private:
  // Mutable only so the renderer can let go of them (CpuCopy::LetGoOnceUploaded).
  mutable std::vector<PackedVertex> vertices_;
  mutable std::vector<std::uint32_t> indices_;
  std::size_t triangleCount_ = 0;
  CpuCopy cpuCopy_;
  std::uint64_t id_;
  Vec3 boundsCenter_{0.0f};
  float boundsRadius_ = 0;
};

}  // namespace engine
