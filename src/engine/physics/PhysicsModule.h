#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

// The physics of the engine: a rigid-body world stepped once per fixed step (after every
// component's onFixedUpdate), wheel colliders, trigger and collision callbacks, and the scene
// queries. Add it with engine.addModule<PhysicsModule>(); components find it themselves.
class PhysicsModule final : public EngineModule {
 public:
  static constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

  PhysicsModule();
  ~PhysicsModule() override;

  void fixedStep(Engine& engine) override;

  LayerCollisionMatrix& layerCollisionMatrix() { return layers_; }

  // Queries see every enabled collider where the last step (or its creation) left it. A zero
  // direction or a non-positive distance finds nothing.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                    int mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // Every collider the ray crosses, nearest first.
  std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfiniteDistance,
                                     int mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // The first collider a sphere swept along the ray meets (not those it starts inside).
  std::optional<RaycastHit> sphereCast(Vec3 origin, float radius, Vec3 direction,
                                       float maxDistance = kInfiniteDistance, int mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching or inside the sphere, in the order they were enabled.
  std::vector<Ref<Collider>> overlapSphere(Vec3 centre, float radius, int mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide);

  // For the physics components.
  PhysicsWorld& world() { return *world_; }

 private:
  LayerCollisionMatrix layers_;
  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace engine
