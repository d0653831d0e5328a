#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Vertex {
  Vec3 position{0.0f};
  Vec3 normal{0.0f, 1.0f, 0.0f};
  Color color;  // multiplied by the material's base colour
};

// A triangle mesh on the CPU. Immutable once made and shared by std::shared_ptr<const Mesh>;
// the id stays the same for the mesh's life so a backend can cache its GPU copy.
// Triangles wind so that (b - a) x (c - a) points out of the surface.
class Mesh {
 public:
  // Triangles that name a missing vertex, and a trailing partial triangle, are dropped.
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::uint64_t id() const { return id_; }
  // Bounding sphere in mesh space, for culling.
  Vec3 boundsCenter() const { return boundsCenter_; }
  float boundsRadius() const { return boundsRadius_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::uint64_t id_;
  Vec3 boundsCenter_{0.0f};
  float boundsRadius_ = 0;
};

}  // namespace engine
