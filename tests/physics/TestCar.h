#pragma once
// A four-wheel car for the wheel tests: a 1500 kg box body with four child wheel objects.
#include <array>

#include "PhysicsFixture.h"
#include "engine/physics/WheelCollider.h"

struct CarTuning {
  float mass = 1500.0f;
  float radius = 0.35f;
  float wheelMass = 20.0f;
  float suspensionDistance = 0.2f;
  engine::JointSpring spring{35000.0f, 4500.0f, 0.5f};
  // Roughly a road tyre: peak grip of 1.1 g at 1 m/s of wheel slip or 11 degrees of slip
  // angle, 0.8 g sliding.
  engine::WheelFrictionCurve forward{1.0f, 4000.0f, 3.0f, 3000.0f, 1.0f};
  engine::WheelFrictionCurve sideways{0.2f, 4000.0f, 1.0f, 3200.0f, 1.0f};
};

struct TestCar {
  static constexpr float kHalfTrack = 0.8f;
  static constexpr float kHalfBase = 1.4f;
  static constexpr float kMountHeight = 0.35f;

  engine::Rigidbody* body = nullptr;
  std::array<engine::WheelCollider*, 4> wheels{};  // front left, front right, rear left, rear right

  TestCar(PhysicsFixture& f, engine::Vec3 position, engine::Quat rotation = engine::Quat(1, 0, 0, 0),
          const CarTuning& tuning = {}) {
    auto& chassis = f.box("car", position, engine::Vec3(1.8f, 0.5f, 4.2f));
    chassis.setCenter(engine::Vec3(0.0f, 0.6f, 0.0f));
    chassis.transform().setRotation(rotation);
    body = &chassis.object().addComponent<engine::Rigidbody>();
    body->setMass(tuning.mass);
    const engine::Vec3 spots[4] = {{-kHalfTrack, kMountHeight, kHalfBase},
                                   {kHalfTrack, kMountHeight, kHalfBase},
                                   {-kHalfTrack, kMountHeight, -kHalfBase},
                                   {kHalfTrack, kMountHeight, -kHalfBase}};
    for (int i = 0; i < 4; ++i) {
      auto& o = f.scene->createObject("wheel" + std::to_string(i), &chassis.object());
      o.transform().setLocalPosition(spots[i]);
      auto& w = o.addComponent<engine::WheelCollider>();
      w.setRadius(tuning.radius);
      w.setMass(tuning.wheelMass);
      w.setSuspensionDistance(tuning.suspensionDistance);
      w.setSuspensionSpring(tuning.spring);
      w.setForwardFriction(tuning.forward);
      w.setSidewaysFriction(tuning.sideways);
      wheels[i] = &w;
    }
  }

  // Height of the car object above flat ground when it rests at the suspension's target.
  static float restHeight(const CarTuning& t = {}) {
    return t.radius + t.suspensionDistance * t.spring.targetPosition - kMountHeight;
  }

  void setBrake(float torque) {
    for (auto* w : wheels) w->setBrakeTorque(torque);
  }
  void setMotor(float torque, bool rearOnly = true) {
    for (int i = rearOnly ? 2 : 0; i < 4; ++i) wheels[i]->setMotorTorque(torque);
  }
  void setSteer(float degrees) {
    wheels[0]->setSteerAngle(degrees);
    wheels[1]->setSteerAngle(degrees);
  }
  float speed() const { return glm::length(body->velocity()); }
  float forwardSpeed() const { return glm::dot(body->velocity(), body->transform().forward()); }
};
