#pragma once
// The Bullet shape a collider makes, with the data it reads. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

struct ColliderShape {
  // Triangle data of a mesh shape; declared first so that it outlives the shape.
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> mesh;
  std::unique_ptr<btCollisionShape> shape;
  // Share of the body's mass goes by volume; a mesh has none.
  float volume = 0.0f;
  bool concave = false;
};

}  // namespace engine
