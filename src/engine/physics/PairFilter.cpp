/*
 * Filters collision pairs in two stages and sets the surface values of the contacts that result.
 * needBroadphaseCollision judges whole objects, using the combined layers of a body's parts;
 * partsCollide then judges single compound children. mixMaterials runs for each new contact point.
 * The last two are plain functions called through Bullet's global pointers, so they reach the
 * layer matrix through gLayers, which install sets and the installing filter's destructor clears.
 */
#include "engine/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntries.h"

namespace engine {

namespace {

const LayerCollisionMatrix* gLayers = nullptr;

struct Side {
  const BodyEntry* body = nullptr;
  bool trigger = false;
  bool dynamic = false;
  std::uint32_t layers = 0;
};

Side sideOf(CollisionOwner* owner) {
  if (auto* body = owner->asBody()) return {body, false, body->dynamic(), body->layers};
  auto* c = static_cast<ColliderEntry*>(owner);
  // A lone collider has one layer bit, wrapped as in the matrix: layer 35 becomes 3, mask 8.
  return {c->body, c->trigger, c->body && c->body->dynamic(), 1u << (c->layer & 31)};
}

// Parts of a compound may sit on other layers than their body's other parts.
bool partsCollide(const btCollisionShape* a, const btCollisionShape* b) {
  const ColliderEntry* ea = entryOf(a);
  const ColliderEntry* eb = entryOf(b);
  // A shape without an entry, such as a mesh triangle, has no layer to test and passes.
  return !ea || !eb || !gLayers || gLayers->collides(ea->layer, eb->layer);
}

bool mixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                  const btCollisionObjectWrapper* wrap1, int, int index1) {
  const ColliderEntry* a = entryOf(wrap0, index0);
  const ColliderEntry* b = entryOf(wrap1, index1);
  const Collider* ca = a ? a->collider.get() : nullptr;
  const Collider* cb = b ? b->collider.get() : nullptr;
  const PhysicsMaterial ma = ca ? ca->material() : PhysicsMaterial{};
  const PhysicsMaterial mb = cb ? cb->material() : PhysicsMaterial{};
  // Replaces Bullet's own combination with the average: 0.6 against 1.0 gives 0.8. A side without
  // a collider counts with the default material.
  point.m_combinedFriction = 0.5f * (ma.friction + mb.friction);
  point.m_combinedRestitution = 0.5f * (ma.bounciness + mb.bounciness);
  return true;
}

}  // namespace

PairFilter::~PairFilter() {
  if (!installed_) return;
  gLayers = nullptr;
  gContactAddedCallback = nullptr;
  gCompoundChildShapePairCallback = nullptr;
  gCompoundCompoundChildShapePairCallback = nullptr;
}

void PairFilter::install() {
  installed_ = true;
  gLayers = &layers_;
  gContactAddedCallback = mixMaterials;
  gCompoundChildShapePairCallback = partsCollide;
  gCompoundCompoundChildShapePairCallback = partsCollide;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* pa, btBroadphaseProxy* pb) const {
  CollisionOwner* oa = ownerOf(static_cast<const btCollisionObject*>(pa->m_clientObject));
  CollisionOwner* ob = ownerOf(static_cast<const btCollisionObject*>(pb->m_clientObject));
  if (!oa || !ob) return false;
  const Side a = sideOf(oa);
  const Side b = sideOf(ob);
  if (!a.body && !b.body) return false;
  // Both being null was ruled out above, so equality means one body: a trigger riding on it does
  // not meet its own parts.
  if (a.body == b.body) return false;
  if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
  return layers_.anyCollide(a.layers, b.layers);
}

}  // namespace engine
