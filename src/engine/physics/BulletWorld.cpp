/*
 * Runs a Bullet dynamics world whose bounds and island passes skip static objects that were put to
 * sleep. Adding, removing or sleeping an object only marks a cached list as stale; the next call
 * to awake() refills it from the world's own array, and both passes read it from there. Kinematic
 * states are saved from Bullet's list of non-static bodies instead.
 */
#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <new>

namespace engine {

namespace {

bool sleepsForGood(const btCollisionObject& o) {
  return o.isStaticObject() && o.getActivationState() == ISLAND_SLEEPING;
}

// Bullet's island passes over the awake objects only. A sleeping static object holds what
// Bullet's passes would write into it every step: no island (-1), no companion (-2).
class AwakeIslands final : public btSimulationIslandManager {
 public:
  explicit AwakeIslands(BulletWorld& world) : world_(world) {}

  // Numbers the dynamic objects for the union-find: for an awake list of dynamic, kinematic,
  // dynamic, the two dynamic ones get tags 0 and 1. storeIslandActivationState must count the same
  // list with the same test, or it would look up another object's element.
  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    const btAlignedObjectArray<btCollisionObject*>& awake = world_.awake();
    int index = 0;
    for (int i = 0; i < awake.size(); ++i) {
      btCollisionObject* o = awake[i];
      if (!o->isStaticOrKinematicObject()) o->setIslandTag(index++);
      o->setCompanionId(-1);
      o->setHitFraction(btScalar(1));
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld*) override {
    const btAlignedObjectArray<btCollisionObject*>& awake = world_.awake();
    int index = 0;
    for (int i = 0; i < awake.size(); ++i) {
      btCollisionObject* o = awake[i];
      if (!o->isStaticOrKinematicObject()) {
        o->setIslandTag(getUnionFind().find(index));
        // Where the object stands in the world's whole array, as Bullet's islands read it.
        getUnionFind().getElement(index).m_sz = o->getWorldArrayIndex();
        o->setCompanionId(-1);
        ++index;
      } else {
        o->setIslandTag(-1);
        o->setCompanionId(-2);
      }
    }
  }

 private:
  BulletWorld& world_;
};

}  // namespace

BulletWorld::BulletWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                         btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
  // Owned, and freed by the base, as the one it made.
  m_islandManager->~btSimulationIslandManager();
  btAlignedFree(m_islandManager);
  // The base ends its manager with a destructor call and btAlignedFree, so the replacement has to
  // come from btAlignedAlloc, not from plain new.
  m_islandManager = new (btAlignedAlloc(sizeof(AwakeIslands), 16)) AwakeIslands(*this);
  m_ownsIslandManager = true;
}

// The tag and companion are written once here because the island passes no longer reach a static
// object after this.
void BulletWorld::sleepStatic(btCollisionObject& object) {
  object.setActivationState(ISLAND_SLEEPING);
  object.setIslandTag(-1);
  object.setCompanionId(-2);
  awakeStale_ = true;
}

const btAlignedObjectArray<btCollisionObject*>& BulletWorld::awake() {
  if (awakeStale_) {
    awakeStale_ = false;
    awake_.resize(0);
    // Only static sleepers are left out. A dynamic body that has dozed off stays listed, since it
    // still needs its island number and may wake without the list being marked stale.
    for (int i = 0; i < m_collisionObjects.size(); ++i)
      if (!sleepsForGood(*m_collisionObjects[i])) awake_.push_back(m_collisionObjects[i]);
  }
  return awake_;
}

void BulletWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
  awakeStale_ = true;
  btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
}

void BulletWorld::removeCollisionObject(btCollisionObject* object) {
  // Bullet fills the gap with the last object of its array, so a removal changes the order too and
  // the list is refilled rather than having one entry erased.
  awakeStale_ = true;
  btDiscreteDynamicsWorld::removeCollisionObject(object);
}

void BulletWorld::addRigidBody(btRigidBody* body) {
  awakeStale_ = true;
  btDiscreteDynamicsWorld::addRigidBody(body);
}

void BulletWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  awakeStale_ = true;
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
}

void BulletWorld::removeRigidBody(btRigidBody* body) {
  awakeStale_ = true;
  btDiscreteDynamicsWorld::removeRigidBody(body);
}

void BulletWorld::updateAabbs() {
  const btAlignedObjectArray<btCollisionObject*>& objects = awake();
  for (int i = 0; i < objects.size(); ++i)
    if (m_forceUpdateAllAabbs || objects[i]->isActive()) updateSingleAabb(objects[i]);
}

void BulletWorld::saveKinematicState(btScalar timeStep) {
  // Only rigid bodies have a kinematic state, and every one that is not static is listed here.
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) body->saveKinematicState(timeStep);
  }
}

}  // namespace engine
