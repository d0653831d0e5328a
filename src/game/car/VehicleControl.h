#pragma once
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EventChannel.h"
#include "game/car/CarRecords.h"

namespace engine {
class AudioSource;
class Rigidbody;
class Text;
struct WheelHit;
}  // namespace engine

namespace game {

enum class ControlMode { simple = 1, touch = 2 };

// The player's police car: one rigid body on four wheel colliders, an automatic or manual
// gearbox, an engine speed from the driven wheels turned into torque through the gear ratios
// and an efficiency curve, softened grip while braking, drifting and after hits, a short boost,
// and the car's lights, sounds, particles and wheel models.
class VehicleControl : public engine::Component {
 public:
  ControlMode controlMode = ControlMode::simple;
  bool activeControl = false;
  engine::Ref<engine::Text> speedtext;
  CarWheels carWheels;
  CarLights carLights;
  CarSounds carSounds;
  CarParticles carParticles;
  CarSetting carSetting;

  float steer = 0;
  float accel = 0;  // negative: brake / reverse pedal
  bool brake = false;  // hand brake
  bool shifmotor = false;  // boost armed
  float curTorque = 100;
  float powerShift = 100;  // boost reserve, 0..100
  bool shift = false;  // boost button held
  float speed = 0;  // body speed in world units per second x 2.7

  // Receives the first contact point of each collision start.
  engine::EventChannel<engine::Vec3>* carCollision = nullptr;
  // Receives the car once at creation.
  engine::EventChannel<engine::Ref<engine::SceneObject>>* playerPosition = nullptr;

  float lastSpeed = -10;
  std::vector<float> efficiencyTable{0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f, 1.0f,
                                     1.0f, 0.95f, 0.8f, 0.7f, 0.6f, 0.5f, 0.45f, 0.4f,
                                     0.36f, 0.33f, 0.3f, 0.2f, 0.1f, 0.05f};
  float efficiencyTableStep = 250;

  float Pitch = 0;
  float PitchDelay = 0;
  float shiftTime = 0;
  float shiftDelay = 0;  // seconds since the level scene loaded
  int currentGear = 0;
  bool NeutralGear = true;
  float motorRPM = 0;
  // The engine speed the car's speed over the road turns it at in this gear, unsmoothed (the
  // automatic gearbox shifts on it).
  float roadRPM = 0;
  bool Backward = false;

  // Written by the on-screen controls (through VehicleCamera) and zeroed by the managers.
  float accelFwd = 0;
  float accelBack = 0;
  float steerAmount = 0;

  float wantedRPM = 0;
  float w_rotate = 0;
  float slip = 0;
  float slip2 = 0;  // from hits; written by other cars on contact

  std::array<engine::Ref<engine::SceneObject>, 4> Particle;
  engine::Vec3 steerCurAngle{0.0f};
  engine::Ref<engine::Rigidbody> myRigidbody;
  // Front right, front left, back right, back left.
  std::vector<WheelComponent> wheels;

  // The front wheels' steer angle at full steering input and the present speed, in degrees.
  float fullLockAngle() const;
  void ShiftUp();
  void ShiftDown();
  // Mission hooks: fail the level, show the fade.
  void waittofailed();
  void waitforfade();

  // The ratio of the current gear (0 when the gear list is empty).
  float gearRatio() const;
  // The brake torque (N·m) a wheel gets from the foot brake or, on a back wheel, the hand
  // brake: the car's brake power, but no more than the tyre can take without locking.
  float brakeTorqueLimit(const engine::WheelCollider& col, bool handBrake) const;
  // The car's weight on each wheel at rest, N.
  float weightPerWheel() const;
  // The most the driven wheels together may push the car this step, N: their tyres' grip for a
  // launch, the engine's power at speed, and the throttle's share of that.
  float driveForce() const;

  void exposeOperations(engine::OperationTable& ops) override;
  void onCreate() override;
  void onFixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onCollisionEnter(const engine::Collision& collision) override;
  void onCollisionStay(const engine::Collision& collision) override;

 private:
  WheelComponent makeWheel(const engine::Ref<engine::SceneObject>& model, float maxSteer, bool drive);
  void setUpWheelCollider(engine::WheelCollider& col);
  void readInputs();
  void runAutomaticGearbox();
  void applyReverseLatch();
  void brakeOrRoll(WheelComponent& w, bool backWheel);
  void setWheelFriction(engine::WheelCollider& col, bool backWheel);
  float handBrakeSidewaysGrip() const;
  // 0 while the car goes where it points, rising to 1 at the slide angle the hand brake lets go at.
  float slideCaught() const;
  // Degrees from where the car points to where it goes, positive to its right; 0 backing up.
  float slideAngle() const;
  // Degrees added to a front wheel's steer angle to catch a slide.
  float counterSteer(const WheelComponent& w) const;
  // The most a tyre holds in ordinary driving, N.
  float tyreGrip(const engine::WheelCollider& col) const;
  void runBoost();
  // `tractionForce`: the most this wheel may push (N).
  void driveWheel(WheelComponent& w, float driveTorque, float tractionForce);
  void steerWheel(WheelComponent& w);
  float speedSteerDivisor() const;
  float engineEfficiency() const;
  float now() const;

  // Effects, run at their places in the physics step.
  void updateLights();
  void boostEffects(bool boosting);
  void updateWheelModel(int index, WheelComponent& w, bool backWheel);
  void updateWheelParticle(int index, WheelComponent& w, bool backWheel, const engine::WheelHit& hit);
  void updateEngineSound();
  void passCheckpoint(engine::Collider& volume, bool last);
  void playChime(engine::AudioSource& chime);

  engine::Ref<engine::AudioSource> chimeSource_;
  float slideAngle_ = 0;  // this step's
};

}  // namespace game
