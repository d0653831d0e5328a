#pragma once
// The wheels' part of a physics step: suspension casts, wheel spin and tyre forces, solved per
// body before the world steps. Internal to engine/physics.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class PhysicsWorld;
class WheelCollider;
struct BodyEntry;

class WheelSolver {
 public:
  // Applies the wheels' forces for the coming step of `dt` to their bodies, bodies in the
  // order of their first wheel, wheels in the order they were enabled.
  static void step(PhysicsWorld& world, const std::vector<Ref<WheelCollider>>& wheels, float dt);

 private:
  static void solveBody(PhysicsWorld& world, BodyEntry& body, const std::vector<WheelCollider*>& wheels, float dt);
  // The wheel's spin after this step's motor torque and damping, before brake and road.
  static float freeSpin(const WheelCollider& wheel, float dt);
  static void leaveGround(WheelCollider& wheel, float dt);
};

}  // namespace engine
