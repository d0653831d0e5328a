#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shell/ObjectTemplate.h"

namespace engine {
class AudioSource;
class Light;
class ParticleSystem;
class WheelCollider;
}  // namespace engine

namespace game {

// One ground surface, matched by the object tag of the collider under a wheel.
struct HitGround {
  std::string tag = "street";
  // Dust or dirt: its particles and sound run whenever the car is faster than 5.
  bool grounded = false;
  engine::ClipPtr brakeSound;
  engine::ClipPtr groundSound;
  engine::Color brakeColor;
};

// The tuning of one car model.
struct CarSetting {
  engine::Ref<engine::SceneObject> carSteer;  // steering-wheel model, optional
  std::vector<HitGround> hitGround;
  std::vector<engine::Ref<engine::SceneObject>> cameraSwitchView;

  float springs = 25000;
  float dampers = 1500;
  float carPower = 120;
  float shiftPower = 150;
  float brakePower = 8000;
  engine::Vec3 shiftCentre{0.0f, -0.8f, 0.0f};
  float maxSteerAngle = 25;
  float shiftDownRPM = 1500;
  float shiftUpRPM = 2500;
  float idleRPM = 500;
  float stiffness = 2;
  bool automaticGear = true;
  // Index 0 is reverse (negative); 1 upward are the forward gears.
  std::vector<float> gears{-10, 9, 6, 4.5f, 3, 2.5f};
  float LimitBackwardSpeed = 60;
  float LimitForwardSpeed = 220;
};

// Which wheel models the car has and which of them drive.
struct ConnectWheel {
  bool frontWheelDrive = true;
  engine::Ref<engine::SceneObject> frontRight;
  engine::Ref<engine::SceneObject> frontLeft;
  bool backWheelDrive = true;
  engine::Ref<engine::SceneObject> backRight;
  engine::Ref<engine::SceneObject> backLeft;
};

struct WheelSetting {
  float Radius = 0.4f;
  float Weight = 1000;   // wheel collider mass
  float Distance = 0.2f;  // suspension travel
};

struct CarWheels {
  ConnectWheel wheels;
  WheelSetting setting;
};

struct CarLights {
  std::vector<engine::Ref<engine::Light>> brakeLights;
  std::vector<engine::Ref<engine::Light>> reverseLights;
};

struct CarSounds {
  engine::Ref<engine::AudioSource> IdleEngine;
  engine::Ref<engine::AudioSource> LowEngine;
  engine::Ref<engine::AudioSource> HighEngine;
  engine::Ref<engine::AudioSource> nitro;
  engine::Ref<engine::AudioSource> switchGear;
};

struct CarParticles {
  // Template of the per-wheel particle object; must give it a ParticleSystem. Optional.
  ObjectTemplate brakeParticlePerfab;
  engine::Ref<engine::ParticleSystem> shiftParticle1;
  engine::Ref<engine::ParticleSystem> shiftParticle2;
};

// One wheel as the controller drives it, made at set-up.
struct WheelComponent {
  engine::Ref<engine::SceneObject> wheel;  // the wheel model
  engine::Ref<engine::WheelCollider> collider;
  engine::Vec3 startPos{0.0f};  // the collider's local position at set-up
  float rotation = 0;           // spin angle of the model
  float rotation2 = 0;          // smoothed steer angle of the model
  float maxSteer = 0;
  bool drive = false;
  float pos_y = 0;  // the collider's local height at set-up
};

}  // namespace game
