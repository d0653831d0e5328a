#pragma once
// The Bullet world behind PhysicsModule and the bookkeeping that ties it to the components.
// Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/WheelSolver.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(const LayerCollisionMatrix& layers);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Components join while enabled and leave when disabled.
  ColliderEntry& addCollider(Collider& collider);
  void removeCollider(ColliderEntry& entry);
  void markDirty(ColliderEntry& entry);
  BodyEntry& addBody(Rigidbody& body);
  void removeBody(BodyEntry& entry);
  void markDirty(BodyEntry& entry);
  void addWheel(WheelCollider& wheel);
  void removeWheel(WheelCollider& wheel);
  // A dying collider reports leaving whatever it was touching (it cannot wait for a step).
  void reportExitsOf(const Collider& collider) { contacts_.reportExitsOf(collider); }

  // One fixed step: transforms in, wheels, the Bullet step, poses out, callbacks.
  void step(float dt);
  // Builds what components added or changed since the last call.
  void syncStructure();

  // Hits along the segment that pass the filter, nearest first (only the nearest if asked).
  std::vector<RayResult> castRay(Vec3 from, Vec3 to, const QueryFilter& filter, bool nearestOnly);
  // The nearest hit along the segment that passes the filter, without building a list.
  std::optional<RayResult> castRayNearest(Vec3 from, Vec3 to, const QueryFilter& filter);
  const LayerCollisionMatrix& layers() const { return layers_; }
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

 private:
  template <class Entry, class Owner>
  Entry& addEntry(std::vector<std::unique_ptr<Entry>>& list, Owner& owner);
  void resolveAttachments();
  void rebuildCollider(ColliderEntry& entry);
  void rebuildBody(BodyEntry& entry);
  void detachFromBody(ColliderEntry& entry);
  void removeObject(ColliderEntry& entry);
  void syncTransforms();
  void syncCollider(ColliderEntry& entry);
  void syncBody(BodyEntry& entry);
  void rebalanceFixedTree();
  void applyDrag(float dt);
  void writeBack();

  const LayerCollisionMatrix& layers_;
  std::uint64_t layersRevision_ = 0;
  PairFilter pairFilter_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<BulletWorld> dynamics_;
  std::vector<std::unique_ptr<ColliderEntry>> colliders_;
  std::vector<ColliderEntry*> moved_;  // colliders whose pose or layer may have changed
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::vector<Ref<WheelCollider>> wheels_;
  WheelSolver wheelSolver_;
  ContactTracker contacts_;
  std::uint64_t nextId_ = 1;
  int balancedLeaves_ = 0;  // size of the fixed tree when it was last rebuilt whole
  bool structureDirty_ = false;
  bool attachmentsDirty_ = false;
};

}  // namespace engine
