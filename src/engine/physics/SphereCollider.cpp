/*
 * Builds a Bullet sphere from the radius and the object's scale, and calls shapeChanged() only
 * when the radius differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/ColliderShape.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
  if (radius_ == std::abs(radius)) return;
  radius_ = std::abs(radius);
  shapeChanged();
}

std::unique_ptr<ColliderShape> SphereCollider::makeShape(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  // The floor keeps a zero radius or scale from making an empty sphere.
  const float r = std::max(radius_ * std::max({s.x, s.y, s.z}), 1e-4f);
  auto out = std::make_unique<ColliderShape>();
  out->shape = std::make_unique<btSphereShape>(r);
  out->volume = 4.0f / 3.0f * std::numbers::pi_v<float> * r * r * r;
  return out;
}

}  // namespace engine
