// One fixed step of the world, and the ray cast that queries and wheels share.
#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Poses.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelSolver.h"

namespace engine {

void PhysicsWorld::step(float dt) {
  syncTransforms();
  rebalanceFixedTree();
  applyDrag(dt);
  wheelSolver_.step(*this, wheels_, dt);
  for (auto& b : bodies_)
    if (b->body) b->stepStartVelocity = toVec(b->body->getLinearVelocity());
  // A variable step of exactly dt: one Bullet substep, no interpolation.
  dynamics_->stepSimulation(dt, 0);
  writeBack();
  contacts_.collect(*dispatcher_);
  contacts_.report();
}

void PhysicsWorld::syncTransforms() {
  if (layers_.revision() != layersRevision_) {
    // Pairs made under the old matrix are dropped and found again.
    layersRevision_ = layers_.revision();
    btCollisionObjectArray& objects = dynamics_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) dynamics_->refreshBroadphaseProxy(objects[i]);
  }
  // Only what moved (or changed layer) since the last step: the town standing still costs nothing.
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    ColliderEntry& e = *moved_[i];
    e.queued = false;
    syncCollider(e);
  }
  moved_.clear();
  syncStructure();
  for (auto& b : bodies_) syncBody(*b);
}

void PhysicsWorld::syncCollider(ColliderEntry& e) {
  const Collider* c = e.collider.get();
  if (!c) return;
  const Transform& t = c->transform();
  // Read first: from here on the entry hears of the next move.
  const std::uint64_t version = t.version();
  if (c->layer() != e.layer) {
    markDirty(e);
    return;
  }
  if (version == e.seenVersion) return;
  e.seenVersion = version;
  const Rigidbody* rb = attachedRigidbody(c->object());
  if ((rb ? rb->entry_ : nullptr) != e.body) {
    attachmentsDirty_ = structureDirty_ = true;
  } else if (t.lossyScale() != e.builtScale) {
    markDirty(e);
  } else if (e.object) {
    e.object->setWorldTransform(colliderPose(*c));
    dynamics_->updateSingleAabb(e.object.get());
  } else if (e.body && e.shape) {
    const Rigidbody* owner = e.body->rigidbody.get();
    if (owner && !samePose(objectPose(owner->transform()).inverse() * colliderPose(*c), e.local)) markDirty(*e.body);
  }
}

// A requested move takes precedence over a changed transform. Position or rotation may be
// requested alone; the other half is then kept from the body's present pose.
void PhysicsWorld::syncBody(BodyEntry& entry) {
  Rigidbody* rb = entry.rigidbody.get();
  btRigidBody* body = entry.body.get();
  if (!rb || !body) return;
  const btTransform shift(btQuaternion::getIdentity(), toBt(entry.centerOfMass));
  const Transform& t = rb->transform();
  if (entry.movePosition || entry.moveRotation) {
    const btTransform now = body->getWorldTransform() * shift.inverse();
    const btTransform target(entry.moveRotation ? toBt(*entry.moveRotation) : now.getRotation(),
                             entry.movePosition ? toBt(*entry.movePosition) : now.getOrigin());
    entry.movePosition.reset();
    entry.moveRotation.reset();
    // A kinematic body travels (Bullet gives it the velocity of the move); a dynamic one is placed.
    if (body->isKinematicObject()) body->setWorldTransform(target * shift);
    else body->setCenterOfMassTransform(target * shift);
    body->activate(true);
    // This marker also tells writeBack that a kinematic body has travelled.
    entry.writtenVersion = ~0ull;  // written back after the step
  } else if (t.version() != entry.writtenVersion) {
    body->setCenterOfMassTransform(objectPose(t) * shift);
    body->activate(true);
    entry.writtenVersion = t.version();
  }
}

void PhysicsWorld::rebalanceFixedTree() {
  // Bullet grows the tree of what stands still one insertion at a time; after a town has been
  // poured in, every ray and sweep walks a lopsided tree. Rebuilt whole when it has grown much.
  btDbvt& fixed = broadphase_->m_sets[1];
  if (fixed.m_leaves <= balancedLeaves_ + balancedLeaves_ / 8 + 16) return;
  fixed.optimizeTopDown();
  balancedLeaves_ = fixed.m_leaves;
}

// Scales the speeds of awake dynamic bodies by 1 - drag * dt. Drag 2 at dt 0.02 keeps 0.96 of the
// speed; drag 100 would give -1 and is clamped to 0, which stops the body instead of reversing it.
void PhysicsWorld::applyDrag(float dt) {
  for (auto& b : bodies_) {
    const Rigidbody* rb = b->rigidbody.get();
    btRigidBody* body = b->body.get();
    if (!rb || !body || !b->dynamic() || !body->isActive()) continue;
    body->setLinearVelocity(body->getLinearVelocity() * std::max(0.0f, 1.0f - rb->drag_ * dt));
    body->setAngularVelocity(body->getAngularVelocity() * std::max(0.0f, 1.0f - rb->angularDrag_ * dt));
  }
}

void PhysicsWorld::writeBack() {
  for (auto& b : bodies_) {
    Rigidbody* rb = b->rigidbody.get();
    const btRigidBody* body = b->body.get();
    if (!rb || !body) continue;
    // A kinematic body is written back only after a requested move, any other only while awake;
    // the rest keep their transform untouched.
    const bool moved = body->isKinematicObject() ? b->writtenVersion == ~0ull : body->isActive();
    if (!moved) continue;
    const btTransform pose = body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), toBt(-b->centerOfMass));
    rb->transform().setPositionAndRotation(toVec(pose.getOrigin()), toQuat(pose.getRotation()));
    // Recorded so that syncBody does not mistake this write for an outside move.
    b->writtenVersion = rb->transform().version();
    // Parts moved with the body, not against it.
    for (ColliderEntry* part : b->parts)
      if (const Collider* c = part->collider.get()) part->seenVersion = c->transform().version();
  }
}

std::vector<RayResult> PhysicsWorld::castRay(Vec3 from, Vec3 to, const QueryFilter& filter, bool nearestOnly) {
  RayCollector collector(toBt(from), toBt(to), filter, nearestOnly);
  // Qualified because the member of the same name hides the free function.
  engine::castRay(*dynamics_, toBt(from), toBt(to), collector);
  return collector.take();
}

std::optional<RayResult> PhysicsWorld::castRayNearest(Vec3 from, Vec3 to, const QueryFilter& filter) {
  RayCollector collector(toBt(from), toBt(to), filter, true);
  engine::castRay(*dynamics_, toBt(from), toBt(to), collector);
  return collector.nearest();
}

}  // namespace engine
