/*
 * Decides which physics objects a ray, sweep or overlap may report, and gathers what Bullet finds.
 * Filtering takes two passes: needsCollision asks mayAccept about a whole object before its shape
 * is tested, then addSingleResult checks the single collider that was hit, since one body can hold
 * several. The ray and sweep collectors steer the search by shrinking m_closestHitFraction, while
 * the overlap collector stores every accepted touch and tidies the list in take.
 */
#include "engine/physics/QueryFilter.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

const btCollisionObject* objectOf(const btBroadphaseProxy* proxy) {
  return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The collider behind a hit (a compound names its part as the triangle index), if the filter
// takes it.
ColliderEntry* accepted(const QueryFilter& filter, const btCollisionObject* object,
                        const btCollisionWorld::LocalShapeInfo* info) {
  // An object with no owner yields no entry. Without shape info the index is -1, which castShape
  // also uses for an object that is not a compound.
  CollisionOwner* owner = ownerOf(object);
  ColliderEntry* entry = owner ? owner->colliderAt(info ? info->m_triangleIndex : -1) : nullptr;
  return entry && filter.accepts(*entry) ? entry : nullptr;
}

RayResult resultOf(ColliderEntry* entry, const btCollisionObject* object, const btVector3& point,
                   const btVector3& normal, bool normalInWorldSpace, btScalar fraction) {
  // A local normal is only rotated, not moved, as it is a direction. Normalising a near-zero
  // vector would divide by about zero, so such a normal passes through unchanged.
  const btVector3 n = normalInWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
  return {toVec(point), toVec(n.fuzzyZero() ? n : n.normalized()), fraction, entry, object};
}

}  // namespace

bool QueryFilter::mayAccept(const btCollisionObject* object) const {
  CollisionOwner* owner = ownerOf(object);
  if (!owner) return false;
  // For a body this is only a coarse test of its layers against the mask. Triggers and the layer
  // of the part that was hit are left to accepts, so a yes here is not final.
  if (auto* body = owner->asBody()) return body != ignoredBody && (body->layers & mask);
  return accepts(*static_cast<ColliderEntry*>(owner));
}

// The filter is held by reference and has to outlive the collector.
RayCollector::RayCollector(const btVector3& from, const btVector3& to, const QueryFilter& filter, bool nearestOnly)
    : from_(from), to_(to), filter_(filter), nearestOnly_(nearestOnly) {
  // For round shapes Bullet's default ray test is off by millimetres; GJK is not.
  m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool RayCollector::needsCollision(btBroadphaseProxy* proxy) const { return filter_.mayAccept(objectOf(proxy)); }

btScalar RayCollector::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  ColliderEntry* entry = accepted(filter_, result.m_collisionObject, result.m_localShapeInfo);
  // A refused hit leaves the limit as it was, so colliders behind it can still be found.
  if (!entry) return m_closestHitFraction;
  const RayResult hit = resultOf(entry, result.m_collisionObject, from_.lerp(to_, result.m_hitFraction),
                                 result.m_hitNormalLocal, normalInWorldSpace, result.m_hitFraction);
  m_collisionObject = result.m_collisionObject;
  // When all hits are wanted the limit stays put, because lowering it would cut off those farther
  // away.
  if (!nearestOnly_) {
    hits_.push_back(hit);
    return m_closestHitFraction;
  }
  // No comparison is made here: castRay reports only hits nearer than m_closestHitFraction. After
  // a hit at 0.4, a box at 0.7 is dropped before it gets this far.
  nearest_ = hit;
  m_closestHitFraction = result.m_hitFraction;
  return m_closestHitFraction;
}

std::vector<RayResult> RayCollector::take() {
  if (nearestOnly_) return nearest_ ? std::vector<RayResult>{*nearest_} : std::vector<RayResult>{};
  // The broadphase visits objects in no distance order, hence the sort; hits at equal fractions
  // keep the order they were found in. The list is moved out, so take the results once.
  std::stable_sort(hits_.begin(), hits_.end(), [](const RayResult& a, const RayResult& b) { return a.fraction < b.fraction; });
  return std::move(hits_);
}

bool SweepCollector::needsCollision(btBroadphaseProxy* proxy) const { return filter_.mayAccept(objectOf(proxy)); }

btScalar SweepCollector::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
  ColliderEntry* entry = accepted(filter_, result.m_hitCollisionObject, result.m_localShapeInfo);
  if (!entry) return m_closestHitFraction;
  // Bullet gives sweep hit points in world space despite the name.
  hit_ = resultOf(entry, result.m_hitCollisionObject, result.m_hitPointLocal, result.m_hitNormalLocal,
                  normalInWorldSpace, result.m_hitFraction);
  m_closestHitFraction = result.m_hitFraction;
  return m_closestHitFraction;
}

bool OverlapCollector::needsCollision(btBroadphaseProxy* proxy) const {
  const btCollisionObject* object = objectOf(proxy);
  return object != &probe_ && filter_.mayAccept(object);
}

btScalar OverlapCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                                           const btCollisionObjectWrapper* wrap1, int, int index1) {
  // Bullet can also report points where the shapes are still slightly apart. Only a distance of
  // zero or less counts as touching.
  if (point.getDistance() > 0) return 0;
  // The probe may come as either of the two objects, so the entry is looked up on the other side.
  const bool probeFirst = wrap0->getCollisionObject() == &probe_;
  ColliderEntry* entry = probeFirst ? entryOf(wrap1, index1) : entryOf(wrap0, index0);
  if (entry && filter_.accepts(*entry)) found_.push_back(entry);
  return 0;
}

std::vector<ColliderEntry*> OverlapCollector::take() {
  // One collider can add several contact points. Sorting by id puts its repeats side by side,
  // which unique needs to remove them.
  std::sort(found_.begin(), found_.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  return std::move(found_);
}

}  // namespace engine
