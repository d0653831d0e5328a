#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class SceneObject;
struct BodyEntry;

enum class ForceMode {
  Force,           // newtons (or N·m), over the next step
  Acceleration,    // m/s² (or rad/s²), over the next step, whatever the mass
  Impulse,         // N·s, at once
  VelocityChange,  // m/s (or rad/s), at once, whatever the mass
};

// Degrees of freedom held still, along or about the world axes.
struct RigidbodyConstraints {
  glm::bvec3 freezePosition{false};
  glm::bvec3 freezeRotation{false};
  bool operator==(const RigidbodyConstraints&) const = default;
};

// A simulated body. The colliders on its object and below it form its shape; it moves its
// object once per physics step. Velocities are in world space (angular in rad/s). Each step its
// velocities are scaled by max(0, 1 - drag * dt) (and the same with angular drag): drag 20
// holds a car, 0 lets it roll.
class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float kilograms);
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 radiansPerSecond);

  // A kinematic body is moved by movePosition/moveRotation (or its transform), pushes
  // dynamic bodies and feels no forces.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);

  // In the object's frame. Until set, the volume-weighted centre of the colliders.
  Vec3 centerOfMass() const;
  void setCenterOfMass(Vec3 local);
  void resetCenterOfMass();
  Vec3 worldCenterOfMass() const;

  RigidbodyConstraints constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints constraints);
  bool freezeRotation() const { return glm::all(constraints_.freezeRotation); }
  void setFreezeRotation(bool freeze);

  // Forces wake a sleeping body. A kinematic body ignores them.
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
  void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  // Takes effect at the next step: a kinematic body travels there (and pushes what is in the
  // way); a dynamic one is placed there keeping its velocity.
  void movePosition(Vec3 position);
  void moveRotation(Quat rotation);

  // The pose of the body's object as the simulation has it.
  Vec3 position() const;
  Quat rotation() const;
  Vec3 getPointVelocity(Vec3 worldPoint) const;
  Vec3 transformDirection(Vec3 localDirection) const { return rotation() * localDirection; }

  bool isSleeping() const;
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class WheelSolver;
  // The body's entry in the simulation, brought up to date first; null outside of it.
  BodyEntry* simulated() const;
  void changed();
  // A force, or with `at` a force at a world point, in the given mode.
  void push(Vec3 force, const Vec3* at, ForceMode mode);

  PhysicsWorld* world_ = nullptr;
  BodyEntry* entry_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Vec3 velocity_{0.0f};  // kept while the body is outside the simulation
  Vec3 angularVelocity_{0.0f};
  bool kinematic_ = false;
  bool useGravity_ = true;
  std::optional<Vec3> centerOfMass_;
  RigidbodyConstraints constraints_;
};

// The nearest live Rigidbody on `object` or above it, or null.
Rigidbody* attachedRigidbody(const SceneObject& object);

}  // namespace engine
