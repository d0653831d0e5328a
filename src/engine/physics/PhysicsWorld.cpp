/*
 * Keeps an entry for each collider and body that has joined, and ties it to its Bullet object.
 * Adding, removing or marking dirty mostly sets flags; syncStructure later does the building.
 * Entries are held by unique_ptr, so the raw pointers to them in moved_, in parts and in Bullet's
 * user pointers stay valid while the lists grow or reorder. Removal therefore has to clear those
 * pointers before it frees the entry.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletHeap.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelSolver.h"

namespace engine {

namespace {

// Removes in constant time by moving the last entry into the gap, so list order is not kept but
// slot still equals the index. Removing slot 1 of 4 moves the entry from slot 3 to slot 1. The
// entry is destroyed here, so the caller must not touch it afterwards.
template <class Entry>
void swapRemove(std::vector<std::unique_ptr<Entry>>& list, Entry& entry) {
  const std::size_t slot = entry.slot;
  if (slot + 1 != list.size()) {
    std::swap(list[slot], list.back());
    list[slot]->slot = slot;
  }
  list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld(const LayerCollisionMatrix& layers)
    : layers_(layers),
      layersRevision_(layers.revision()),
      pairFilter_(layers),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<BulletWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                              configuration_.get())) {
  // The cache keeps only a pointer. pairFilter_ is declared before the Bullet members and so
  // outlives them.
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
  dynamics_->setGravity(toBt(PhysicsModule::kGravity));
  // Static objects sleep and are updated only when they move.
  dynamics_->setForceUpdateAllAabbs(false);
  pairFilter_.install();
  static_cast<void>(bulletHeapInstalled());
}

PhysicsWorld::~PhysicsWorld() {
  // The entries are destroyed before dynamics_, being declared after it, so their objects must
  // leave the world here first. Clearing entry_ keeps surviving components from pointing at freed
  // entries.
  for (auto& b : bodies_) {
    if (b->body) dynamics_->removeRigidBody(b->body.get());
    if (Rigidbody* rb = b->rigidbody.get()) rb->entry_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->object) dynamics_->removeCollisionObject(c->object.get());
    if (c->watched) c->watched->removeWatcher(*c);
    if (Collider* collider = c->collider.get()) collider->entry_ = nullptr;
  }
}

template <class Entry, class Owner>
Entry& PhysicsWorld::addEntry(std::vector<std::unique_ptr<Entry>>& list, Owner& owner) {
  auto entry = std::make_unique<Entry>();
  entry->setOwner(owner);
  // Ids only grow and are not reused, unlike slots, so they give a stable order of enabling.
  entry->id = nextId_++;
  entry->slot = list.size();
  list.push_back(std::move(entry));
  structureDirty_ = attachmentsDirty_ = true;
  return *list.back();
}

ColliderEntry& PhysicsWorld::addCollider(Collider& collider) {
  ColliderEntry& entry = addEntry(colliders_, collider);
  entry.watched = &collider.transform();
  entry.watched->addWatcher(entry);
  entry.moved = &moved_;
  // Queues the new entry by hand, as no transform change has announced it; this works only once
  // moved is set.
  entry.transformChanged();
  return entry;
}

// The order matters: watcher, queue and contacts let go of the entry while it is whole, then the
// compound and the world release its shape, and only then is it freed.
void PhysicsWorld::removeCollider(ColliderEntry& entry) {
  if (entry.watched) entry.watched->removeWatcher(entry);
  if (entry.queued) std::erase(moved_, &entry);
  contacts_.forget(entry);
  detachFromBody(entry);
  removeObject(entry);
  swapRemove(colliders_, entry);
}

void PhysicsWorld::markDirty(ColliderEntry& entry) {
  entry.dirty = true;
  structureDirty_ = true;
}

BodyEntry& PhysicsWorld::addBody(Rigidbody& body) { return addEntry(bodies_, body); }

void PhysicsWorld::removeBody(BodyEntry& entry) {
  if (Rigidbody* rb = entry.rigidbody.get(); rb && entry.body) {
    // Keeps its motion for when it comes back.
    rb->velocity_ = toVec(entry.body->getLinearVelocity());
    rb->angularVelocity_ = toVec(entry.body->getAngularVelocity());
  }
  // Colliders hold a raw pointer to the body entry, so each is released before that entry goes.
  // They are marked dirty to be rebuilt as static, or as parts of another body if
  // resolveAttachments finds one.
  for (auto& c : colliders_) {
    if (c->body != &entry) continue;
    detachFromBody(*c);
    c->body = nullptr;
    markDirty(*c);
  }
  if (entry.body) dynamics_->removeRigidBody(entry.body.get());
  swapRemove(bodies_, entry);
  attachmentsDirty_ = structureDirty_ = true;
}

void PhysicsWorld::markDirty(BodyEntry& entry) {
  entry.dirty = true;
  structureDirty_ = true;
}

void PhysicsWorld::addWheel(WheelCollider& wheel) { wheels_.emplace_back(wheel); }

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
  std::erase_if(wheels_, [&](const Ref<WheelCollider>& w) { return !w || w.get() == &wheel; });
}

// Leaves entry.body set; callers that change the attachment do that themselves. A trigger is not
// among the parts, so for it only the body is marked dirty.
void PhysicsWorld::detachFromBody(ColliderEntry& entry) {
  if (!entry.body) return;
  // The compound must let go of the part's shape before the shape can go.
  auto& parts = entry.body->parts;
  auto it = std::find(parts.begin(), parts.end(), &entry);
  if (it != parts.end()) {
    const std::size_t index = it - parts.begin();
    // Bullet removes by swapping the last child in; the parts list mirrors it.
    entry.body->compound->removeChildShapeByIndex(static_cast<int>(index));
    // With parts A, B, C, D, removing B leaves A, D, C. The indices must match the compound's
    // children, because colliderAt looks parts up by child index.
    parts[index] = parts.back();
    parts.pop_back();
  }
  markDirty(*entry.body);
}

void PhysicsWorld::removeObject(ColliderEntry& entry) {
  if (!entry.object) return;
  dynamics_->removeCollisionObject(entry.object.get());
  entry.object.reset();
}

// Each stage can dirty the next: attachments mark colliders and bodies, and rebuilding a collider
// marks its body. Bodies come last because they gather the finished shapes.
void PhysicsWorld::syncStructure() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  if (attachmentsDirty_) resolveAttachments();
  for (std::size_t i = 0; i < colliders_.size(); ++i)
    if (colliders_[i]->dirty) rebuildCollider(*colliders_[i]);
  for (std::size_t i = 0; i < bodies_.size(); ++i)
    if (bodies_[i]->dirty) rebuildBody(*bodies_[i]);
}

void PhysicsWorld::resolveAttachments() {
  attachmentsDirty_ = false;
  for (auto& c : colliders_) {
    Collider* collider = c->collider.get();
    if (!collider) continue;
    Rigidbody* rb = attachedRigidbody(collider->object());
    // A rigidbody with no entry in the world counts as none, so its colliders become static.
    BodyEntry* body = rb ? rb->entry_ : nullptr;
    if (body == c->body) continue;
    detachFromBody(*c);
    c->body = body;
    markDirty(*c);
    if (body) markDirty(*body);
  }
}

}  // namespace engine
