#pragma once
// World poses of objects and colliders as Bullet wants them. Internal to engine/physics.
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {

inline btTransform objectPose(const Transform& t) { return toBt(t.position(), t.rotation()); }

// Where the collider's shape sits: the object's pose moved by the (scaled) centre.
inline btTransform colliderPose(const Collider& c) {
  const Transform& t = c.transform();
  const Quat r = t.rotation();
  return toBt(t.position() + r * (c.center() * t.lossyScale()), r);
}

inline bool samePose(const btTransform& a, const btTransform& b) {
  constexpr btScalar kTolerance = 1e-5f;
  if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
  for (int i = 0; i < 3; ++i)
    if ((a.getBasis()[i] - b.getBasis()[i]).length2() > kTolerance * kTolerance) return false;
  return true;
}

}  // namespace engine
