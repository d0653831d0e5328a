#pragma once
// The wheels' part of a physics step: suspension casts, wheel spin and tyre forces, solved per
// body before the world steps. Internal to engine/physics.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class PhysicsWorld;
class WheelCollider;
struct BodyEntry;
struct PredictedMotion;
struct WheelContact;

// Keeps its working lists from step to step, so that a step allocates nothing once warm.
class WheelSolver {
 public:
  WheelSolver();
  ~WheelSolver();
  WheelSolver(const WheelSolver&) = delete;
  WheelSolver& operator=(const WheelSolver&) = delete;

  // Applies the wheels' forces for the coming step of `dt` to their bodies, bodies in the
  // order of their first wheel, wheels in the order they were enabled.
  void step(PhysicsWorld& world, const std::vector<Ref<WheelCollider>>& wheels, float dt);

 private:
  struct Group {
    BodyEntry* body;
    std::size_t first, count;  // in grouped_
  };

  // One body's wheels, in three phases: where they touch the ground and what grip each has,
  // the friction impulses that keep the tyres from slipping past their grip, and applying
  // those to the body, the ground and the wheels' spin.
  void solveBody(PhysicsWorld& world, BodyEntry& body, std::span<WheelCollider* const> wheels, float dt);
  // The sprung mass of each wheel and the mount points (in mounts_).
  void shareWeight(BodyEntry& body, std::span<WheelCollider* const> wheels);
  // Casts each wheel's suspension; the grounded wheels of a moving body go into contacts_.
  void findContacts(PhysicsWorld& world, BodyEntry& body, std::span<WheelCollider* const> wheels, float dt);
  void solveFriction(PredictedMotion& motion);
  void applyImpulses(BodyEntry& body, float dt);
  // The wheel's spin after this step's motor torque and damping, before brake and road.
  static float freeSpin(const WheelCollider& wheel, float dt);
  static void leaveGround(WheelCollider& wheel, float dt);

  std::uint64_t pass_ = 0;
  std::vector<Group> groups_;
  struct Found {
    WheelCollider* wheel;
    std::size_t group;
  };
  std::vector<Found> order_;  // wheels on a body this step, with their group
  std::vector<WheelCollider*> grouped_;
  std::vector<Vec2> spots_;
  std::vector<Vec3> mounts_;
  std::vector<float> sprung_;
  std::vector<WheelContact> contacts_;
};

}  // namespace engine
