// The scene queries of PhysicsModule.
#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Bullet casts between two points; "no limit" becomes a long but finite ray.
constexpr float kLongestCast = 1e6f;

// The length is kept because Bullet reports hits as a fraction of the way between from and to.
struct Ray {
  Vec3 from, to;
  float length;
};

// Normalises the direction, so its length does not affect the reach: direction (0, 0, 2) with
// maxDistance 10 ends 10 units along z. An infinite distance is cut to kLongestCast.
std::optional<Ray> rayOf(Vec3 origin, Vec3 direction, float maxDistance) {
  const float d = glm::length(direction);
  // The comparisons are written negated so that NaN fails them as well.
  if (!(d > 1e-9f) || !(maxDistance > 0.0f) || !std::isfinite(d)) return std::nullopt;
  const float length = std::min(maxDistance, kLongestCast);
  return Ray{origin, origin + direction / d * length, length};
}

QueryFilter filterOf(int mask, QueryTriggers triggers) {
  QueryFilter f;
  // The cast keeps the bits, so a mask of -1 selects all 32 layers.
  f.mask = static_cast<std::uint32_t>(mask);
  f.triggers = triggers == QueryTriggers::Collide;
  return f;
}

// A fraction of 0.25 on a ray of length 40 gives distance 10. The rigidbody stays unset for a
// static collider.
RaycastHit hitOf(const RayResult& r, float length) {
  RaycastHit hit;
  hit.point = r.point;
  hit.normal = r.normal;
  hit.distance = r.fraction * length;
  hit.collider = r.collider->collider;
  if (BodyEntry* body = r.collider->body) hit.rigidbody = body->rigidbody;
  return hit;
}

}  // namespace

std::optional<RaycastHit> PhysicsModule::raycast(Vec3 origin, Vec3 direction, float maxDistance, int mask,
                                                 QueryTriggers triggers) {
  const auto ray = rayOf(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  // Applies pending changes first, so that a collider enabled or reshaped since the last step is
  // seen in its current form.
  world_->syncStructure();
  const auto hits = world_->castRay(ray->from, ray->to, filterOf(mask, triggers), true);
  if (hits.empty()) return std::nullopt;
  return hitOf(hits.front(), ray->length);
}

std::vector<RaycastHit> PhysicsModule::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, int mask,
                                                  QueryTriggers triggers) {
  std::vector<RaycastHit> out;
  const auto ray = rayOf(origin, direction, maxDistance);
  if (!ray) return out;
  world_->syncStructure();
  // Results keep the order castRay gives them, on which the nearest-first promise depends.
  for (const RayResult& r : world_->castRay(ray->from, ray->to, filterOf(mask, triggers), false))
    out.push_back(hitOf(r, ray->length));
  return out;
}

std::optional<RaycastHit> PhysicsModule::sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    int mask, QueryTriggers triggers) {
  // A zero, negative or NaN radius falls back to a plain ray.
  if (!(radius > 0.0f)) return raycast(origin, direction, maxDistance, mask, triggers);
  const auto ray = rayOf(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  world_->syncStructure();
  const QueryFilter filter = filterOf(mask, triggers);
  SweepCollector collector(filter);
  const btSphereShape sphere(radius);
  const btQuaternion still = btQuaternion::getIdentity();
  // Both ends use the same rotation, so the sphere only slides along the ray.
  world_->dynamics().convexSweepTest(&sphere, btTransform(still, toBt(ray->from)), btTransform(still, toBt(ray->to)),
                                     collector);
  if (!collector.hasHit()) return std::nullopt;
  // The distance is measured along the path of the sphere's centre, not from the origin to the
  // contact point.
  return hitOf(collector.hit(), ray->length);
}

std::vector<Ref<Collider>> PhysicsModule::overlapSphere(Vec3 centre, float radius, int mask, QueryTriggers triggers) {
  std::vector<Ref<Collider>> out;
  // Unlike sphereCast, a radius of zero is accepted here; negative and NaN radii find nothing.
  if (!(radius >= 0.0f)) return out;
  world_->syncStructure();
  // The minimum turns a zero radius into a tiny sphere, so that a point query still has a shape to
  // test.
  btSphereShape sphere(std::max(radius, 1e-4f));
  // The probe is never added to the world. Neither it nor its sphere has a user pointer, so
  // partsCollide finds no entry for it and lets its pairs through; the choice by layer and trigger
  // is left to the filter.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
  const QueryFilter filter = filterOf(mask, triggers);
  OverlapCollector collector(probe, filter);
  world_->dynamics().contactTest(&probe, collector);
  for (ColliderEntry* e : collector.take()) out.emplace_back(e->collider);
  return out;
}

}  // namespace engine
