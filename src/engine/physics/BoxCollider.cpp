#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

namespace {
constexpr float kMinimumExtent = 1e-4f;
constexpr float kMargin = 0.04f;
}  // namespace

void BoxCollider::setSize(Vec3 size) {
  if (size_ == glm::abs(size)) return;
  size_ = glm::abs(size);
  shapeChanged();
}

std::unique_ptr<ColliderShape> BoxCollider::makeShape(Vec3 scale) const {
  const Vec3 half = glm::max(size_ * glm::abs(scale) * 0.5f, Vec3(kMinimumExtent));
  auto out = std::make_unique<ColliderShape>();
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // Bullet keeps the margin inside a box; a thin box needs a thinner one.
  box->setMargin(std::min(kMargin, 0.5f * std::min({half.x, half.y, half.z})));
  out->shape = std::move(box);
  out->volume = 8.0f * half.x * half.y * half.z;
  return out;
}

}  // namespace engine
