#pragma once
// Bullet's discrete dynamics world without its walks over every collision object each step.
// Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

namespace engine {

// The town's thousands of colliders stand still and sleep, yet Bullet visits every collision
// object in several passes of every step (bounds, kinematic states, simulation islands). This
// world keeps a list of the others, in the world's own order, and its passes visit only those:
// a step does exactly what Bullet's own does, in the same order.
class BulletWorld final : public btDiscreteDynamicsWorld {
 public:
  BulletWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration);

  // A collider that stands still goes to sleep: no step visits it again until it is removed.
  void sleepStatic(btCollisionObject& object);
  // Every collision object of the world but the sleeping static ones, in the world's order.
  const btAlignedObjectArray<btCollisionObject*>& awake();

  void addCollisionObject(btCollisionObject* object, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* object) override;
  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  void updateAabbs() override;

 protected:
  void saveKinematicState(btScalar timeStep) override;

 private:
  btAlignedObjectArray<btCollisionObject*> awake_;
  bool awakeStale_ = true;  // objects came or went since awake_ was made
};

}  // namespace engine
