#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderEntry;
struct ColliderShape;

// Surface of a collider. Where two colliders touch, each value is the mean of the two.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0.0f;
  bool operator==(const PhysicsMaterial&) const = default;
};

// Base of every collision shape component. A collider on an object (or below one) that carries
// a Rigidbody is part of that body's compound shape; one without a body is static. Its layer is
// its object's layer. A trigger collider does not block: it reports who enters, stays and
// leaves.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  // Offset of the shape in the object's frame (scaled with the object).
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  int layer() const { return object().layer(); }
  const PhysicsMaterial& material() const { return material_; }
  void setMaterial(PhysicsMaterial material);
  // The live Rigidbody this collider moves with, or null when it is static.
  Rigidbody* attachedRigidbody() const;

  // The shape at the given world scale, or null when there is nothing to collide with.
  virtual std::unique_ptr<ColliderShape> makeShape(Vec3 scale) const = 0;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 protected:
  // Subclasses call this when a value that makes the shape has changed.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  void leaveWorld();

  PhysicsWorld* world_ = nullptr;
  ColliderEntry* entry_ = nullptr;
  bool trigger_ = false;
  Vec3 center_{0.0f};
  PhysicsMaterial material_;
};

}  // namespace engine
