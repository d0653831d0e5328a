#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

// Layer masks: bit i stands for layer i.
inline constexpr int kAllLayers = -1;
// Stands for "no limit" in cast distances.
inline constexpr float kInfiniteDistance = 1e30f;

// Whether a query reports trigger volumes.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // null for static colliders
};

}  // namespace engine
