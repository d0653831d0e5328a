#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

// One point where two colliders touch, seen from the one receiving the callback: the normal
// points from the other collider toward it; a negative separation is a penetration depth.
struct ContactPoint {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float separation = 0.0f;
};

// What a component hears in onCollisionEnter/Stay: the other collider, its object, the points
// of contact and the other's velocity relative to the receiver's before the step (the impact
// velocity on enter).
struct Collision {
  Ref<Collider> collider;
  Ref<SceneObject> object;
  std::vector<ContactPoint> contacts;
  Vec3 relativeVelocity{0.0f};
};

}  // namespace engine
