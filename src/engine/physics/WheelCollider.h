#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

class Collider;

// The suspension: spring (N/m) and damper (N·s/m) pull toward the rest point, which lies at
// targetPosition of the travel (1 fully extended, 0 fully compressed). The body's weight is
// carried at the rest point whatever the spring.
struct JointSpring {
  float spring = 35000.0f;
  float damper = 4500.0f;
  float targetPosition = 0.5f;
};

// Where and how a wheel touches the ground.
struct WheelHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  Vec3 forwardDir{0.0f};
  Vec3 sidewaysDir{0.0f};
  float force = 0.0f;         // suspension force, N
  float forwardSlip = 0.0f;   // ground speed minus tread speed, m/s: positive when braking
  // Speed of the contact along sidewaysDir over its rolling speed (at least 1 m/s): the
  // tangent of the slip angle.
  float sidewaysSlip = 0.0f;
  Ref<Collider> collider;
};

// A wheel of a car: a suspension ray cast from the wheel's object (its mount point) down the
// body's -up, a spinning wheel driven by motor and brake torque, and a slip-based tyre. It sits
// on an object at or below the Rigidbody it carries; it has no collider of its own.
class WheelCollider : public Component {
 public:
  float radius() const { return radius_; }
  void setRadius(float metres);
  float mass() const { return mass_; }
  void setMass(float kilograms);
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float metres);
  JointSpring suspensionSpring() const { return spring_; }
  void setSuspensionSpring(JointSpring spring);
  // Torque (N·m per rad/s) that slows a free-spinning wheel.
  float wheelDampingRate() const { return dampingRate_; }
  void setWheelDampingRate(float rate);
  // Height above the bottom of the wheel where suspension and tyre forces act.
  float forceAppPointDistance() const { return forceAppPointDistance_; }
  void setForceAppPointDistance(float metres);
  WheelFrictionCurve forwardFriction() const { return forwardFriction_; }
  void setForwardFriction(WheelFrictionCurve curve);
  WheelFrictionCurve sidewaysFriction() const { return sidewaysFriction_; }
  void setSidewaysFriction(WheelFrictionCurve curve);

  // N·m; positive drives forward. Wakes the body.
  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque);
  // N·m, never negative. Wakes the body.
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque);
  // Degrees about the body's up; positive turns right.
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees);

  float rpm() const;
  // Spins the wheel at `rpm` at once (a car put down already rolling).
  void setRpm(float rpm);
  bool isGrounded() const { return grounded_; }
  // Fills `hit` and returns true while grounded.
  bool getGroundHit(WheelHit& hit) const;
  // The part of the body's mass this wheel carries.
  float sprungMass() const { return sprungMass_; }
  // The wheel's centre where the suspension holds it, turned by steering and spin.
  void getWorldPose(Vec3& position, Quat& rotation) const;

  void onEnable() override;
  void onDisable() override;

 private:
  friend class WheelSolver;
  void wakeBody();

  float radius_ = 0.5f;
  float mass_ = 20.0f;
  float suspensionDistance_ = 0.3f;
  JointSpring spring_;
  float dampingRate_ = 0.25f;
  float forceAppPointDistance_ = 0.0f;
  WheelFrictionCurve forwardFriction_;
  WheelFrictionCurve sidewaysFriction_;
  float motorTorque_ = 0.0f;
  float brakeTorque_ = 0.0f;
  float steerAngle_ = 0.0f;

  // Simulation state.
  float angularVelocity_ = 0.0f;  // rad/s
  float spinAngle_ = 0.0f;        // radians
  float compression_ = 0.0f;      // m pushed in from full extension
  float sprungMass_ = 0.0f;
  bool grounded_ = false;
  WheelHit hit_;
};

}  // namespace engine
