/*
 * Ties a collider to the physics world: enabling registers it, shape changes mark its entry dirty,
 * and disabling or destruction removes it. world_ and entry_ are set and cleared together, so
 * testing entry_ covers both.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() { leaveWorld(); }

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  shapeChanged();
}

void Collider::setCenter(Vec3 center) {
  if (center_ == center) return;
  center_ = center;
  shapeChanged();
}

void Collider::setMaterial(PhysicsMaterial material) { material_ = material; }

Rigidbody* Collider::attachedRigidbody() const { return engine::attachedRigidbody(object()); }

void Collider::onEnable() {
  if (auto* physics = engine().module<PhysicsModule>()) {
    world_ = &physics->world();
    entry_ = &world_->addCollider(*this);
  }
}

void Collider::onDisable() { leaveWorld(); }

void Collider::onDestroy() {
  if (auto* physics = engine().module<PhysicsModule>()) physics->world().reportExitsOf(*this);
}

void Collider::shapeChanged() {
  // Without an entry there is nothing to mark; the new values stay in the members.
  if (entry_) world_->markDirty(*entry_);
}

void Collider::leaveWorld() {
  // Makes a second call harmless, as when the destructor follows onDisable.
  if (!entry_) return;
  world_->removeCollider(*entry_);
  entry_ = nullptr;
  world_ = nullptr;
}

}  // namespace engine
