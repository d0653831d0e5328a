#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  // Edge lengths in the object's frame; negative values count as their size.
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

  std::unique_ptr<ColliderShape> makeShape(Vec3 scale) const override;

 private:
  Vec3 size_{1.0f};
};

}  // namespace engine
