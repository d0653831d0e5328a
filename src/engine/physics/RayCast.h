#pragma once
// Ray tests against the world's colliders. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

namespace engine {

// Like btCollisionWorld::rayTest, but boxes are met exactly: Bullet's general convex test
// drifts on large boxes (normals off by milliradians, now and then a miss), and a wheel's
// suspension stands on that answer every step.
void castRay(btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

}  // namespace engine
