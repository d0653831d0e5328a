#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

  // Scaled by the largest axis of the object's scale, so it stays a sphere.
  std::unique_ptr<ColliderShape> makeShape(Vec3 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
