#pragma once
// What the world keeps for each enabled collider and body. Internal to engine/physics.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct BodyEntry;
struct ColliderEntry;

// What a Bullet collision object's user pointer leads to.
struct CollisionOwner {
  virtual ~CollisionOwner() = default;
  // The collider behind a shape index Bullet reports (a compound child, or the collider itself).
  virtual ColliderEntry* colliderAt(int index) = 0;
  virtual BodyEntry* owningBody() = 0;
  // This owner as a body's entry, or null for a collider's own object.
  virtual BodyEntry* asBody() { return nullptr; }
};

// Watches its collider's transform, so that a step looks only at the colliders that moved.
struct ColliderEntry final : CollisionOwner, TransformWatcher {
  Ref<Collider> collider;
  std::uint64_t id = 0;       // order of enabling; keys contact pairs
  std::size_t slot = 0;       // index in the world's list
  BodyEntry* body = nullptr;  // null: static
  std::unique_ptr<ColliderShape> shape;
  // Own collision object when not a part of a body's compound (static colliders, triggers).
  std::unique_ptr<btCollisionObject> object;
  btTransform local = btTransform::getIdentity();  // pose in the body object's frame, as a part
  Vec3 builtScale{1.0f};
  std::uint64_t seenVersion = ~0ull;
  int layer = 0;
  bool trigger = false;
  bool dirty = true;  // shape, mode or attachment must be rebuilt
  Transform* watched = nullptr;
  std::vector<ColliderEntry*>* moved = nullptr;  // the world's list of entries to look at
  bool queued = false;                           // in that list

  void setOwner(Collider& c) { collider = c; }
  void transformChanged() override {
    if (queued || !moved) return;
    queued = true;
    moved->push_back(this);
  }
  ColliderEntry* colliderAt(int) override { return this; }
  BodyEntry* owningBody() override { return body; }
};

struct BodyEntry final : CollisionOwner {
  Ref<Rigidbody> rigidbody;
  std::uint64_t id = 0;
  std::size_t slot = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderEntry*> parts;  // compound children, in order
  Vec3 centerOfMass{0.0f};            // in the object's frame
  std::uint32_t layers = 0;           // layers of the parts
  std::uint64_t writtenVersion = ~0ull;
  Vec3 stepStartVelocity{0.0f};
  std::optional<Vec3> movePosition;
  std::optional<Quat> moveRotation;
  std::uint64_t wheelPass = 0;  // the wheel solver's step that last grouped this body's wheels
  std::size_t wheelGroup = 0;
  bool dirty = true;

  void setOwner(Rigidbody& r) { rigidbody = r; }
  ColliderEntry* colliderAt(int index) override {
    if (parts.size() == 1) return parts.front();
    return index >= 0 && index < int(parts.size()) ? parts[index] : nullptr;
  }
  BodyEntry* owningBody() override { return this; }
  BodyEntry* asBody() override { return this; }
  bool dynamic() const { return body && !body->isStaticOrKinematicObject(); }
};

inline CollisionOwner* ownerOf(const btCollisionObject* object) {
  return object ? static_cast<CollisionOwner*>(object->getUserPointer()) : nullptr;
}

// Collider shapes point back at their entry; a triangle of a mesh does not, so the owner
// answers for it.
inline ColliderEntry* entryOf(const btCollisionShape* shape) {
  return shape ? static_cast<ColliderEntry*>(shape->getUserPointer()) : nullptr;
}
inline ColliderEntry* entryOf(const btCollisionObjectWrapper* wrap, int index) {
  if (ColliderEntry* e = entryOf(wrap->getCollisionShape())) return e;
  CollisionOwner* owner = ownerOf(wrap->getCollisionObject());
  return owner ? owner->colliderAt(index) : nullptr;
}

}  // namespace engine
