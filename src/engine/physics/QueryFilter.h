#pragma once
// Which colliders a ray, sweep or overlap may report, and the callbacks that apply it.
// Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsEntries.h"

namespace engine {

struct QueryFilter {
  std::uint32_t mask = ~0u;
  bool triggers = true;
  const BodyEntry* ignoredBody = nullptr;  // a wheel's own car

  bool accepts(const ColliderEntry& c) const {
    return ((mask >> (c.layer & 31)) & 1u) && (triggers || !c.trigger) && (!ignoredBody || c.body != ignoredBody);
  }
  // Cheap first look at a whole collision object.
  bool mayAccept(const btCollisionObject* object) const;
};

struct RayResult {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float fraction = 0.0f;
  ColliderEntry* collider = nullptr;
  const btCollisionObject* object = nullptr;
};

// Ray hits that pass the filter: the nearest one, or all of them.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool nearestOnly);
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;
  // Nearest first.
  std::vector<RayResult> take();
  // The nearest hit, when only that was asked for.
  std::optional<RayResult> nearest() const { return nearest_; }

 private:
  btVector3 from_, to_;
  const QueryFilter& filter_;
  bool nearestOnly_;
  std::vector<RayResult> hits_;
  std::optional<RayResult> nearest_;
};

// The nearest hit of a swept convex shape that passes the filter.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  explicit SweepCollector(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;
  bool hasHit() const { return hit_.collider != nullptr; }
  const RayResult& hit() const { return hit_; }

 private:
  const QueryFilter& filter_;
  RayResult hit_;
};

// The colliders touching a probe object, in the order they were enabled.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject& probe, const QueryFilter& filter) : probe_(probe), filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int part0, int index0,
                           const btCollisionObjectWrapper* wrap1, int part1, int index1) override;
  std::vector<ColliderEntry*> take();

 private:
  const btCollisionObject& probe_;
  const QueryFilter& filter_;
  std::vector<ColliderEntry*> found_;
};

}  // namespace engine
