/*
 * Describes a capsule by radius, full height and axis, and builds the matching Bullet shape with
 * its volume. Setters store absolute values and report a change only when the value differs.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/ColliderShape.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
  if (radius_ == std::abs(radius)) return;
  radius_ = std::abs(radius);
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  if (height_ == std::abs(height)) return;
  height_ = std::abs(height);
  shapeChanged();
}

void CapsuleCollider::setAxis(CapsuleAxis axis) {
  if (axis_ == axis) return;
  axis_ = axis;
  shapeChanged();
}

std::unique_ptr<ColliderShape> CapsuleCollider::makeShape(Vec3 scale) const {
  const Vec3 s = glm::abs(scale);
  const int a = static_cast<int>(axis_);
  const float along = s[a];
  // The cross-section stays round, so the larger of the two sideways scales applies to both.
  const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
  const float r = std::max(radius_ * across, 1e-4f);
  // Bullet wants the length without the caps. Radius 0.5, height 2 and scale (1, 3, 2) along Y
  // give r = 1 and 6 - 2 = 4; a height below the diameter gives 0, a sphere.
  const float cylinder = std::max(height_ * along - 2.0f * r, 0.0f);
  auto out = std::make_unique<ColliderShape>();
  switch (axis_) {
    case CapsuleAxis::X: out->shape = std::make_unique<btCapsuleShapeX>(r, cylinder); break;
    case CapsuleAxis::Y: out->shape = std::make_unique<btCapsuleShape>(r, cylinder); break;
    case CapsuleAxis::Z: out->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder); break;
  }
  const float pi = std::numbers::pi_v<float>;
  out->volume = pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
  return out;
}

}  // namespace engine
