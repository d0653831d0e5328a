#pragma once
#include <array>

#include "engine/core/Math.h"

namespace engine {

// The six planes of a view-projection (OpenGL clip range), for culling what a camera cannot see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool intersectsSphere(Vec3 centre, float radius) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace engine
