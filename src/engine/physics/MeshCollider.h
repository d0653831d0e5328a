#pragma once
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static triangle mesh (roads, kerbs, terrain). It collides as a surface, not a volume: on a
// kinematic body it moves with the body; a dynamic body leaves it out.
class MeshCollider : public Collider {
 public:
  // Three indices per triangle, in the object's frame. Triangles with an index out of range are
  // dropped.
  void setMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }

  std::unique_ptr<ColliderShape> makeShape(Vec3 scale) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
