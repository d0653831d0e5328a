#include "game/car/VehicleControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/core/Operations.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text.h"
#include "game/shell/SpeedUnits.h"

namespace game {

using engine::moveTowards;
using engine::Vec3;
using engine::WheelCollider;

namespace {

// The drive model's own values: the rules the car has always been driven by.
constexpr float kUpShiftSoundSeconds = 1.5f;    // shiftTime after a change up
constexpr float kUpShiftLockSeconds = 1.0f;     // no further change for this long
constexpr float kDownShiftSoundSeconds = 2.0f;
constexpr float kDownShiftLockSeconds = 0.1f;
constexpr float kSuddenStopDrop = 10;             // speed lost in one step that loses grip
constexpr float kSuddenStopSlipCeiling = 10;      // no further loss once slip is this high
constexpr float kSuddenStopSlipPerSpeed = 1 / 15.0f;  // slip after a sudden stop, per unit of the speed before
constexpr float kReadoutMinimumSpeed = 2;         // slower reads "0"
constexpr float kHitSlipRecoveryPerStep = 0.1f;
constexpr float kTouchSteerPerStep = 0.07f;
constexpr float kKeyboardSteerPerStep = 0.2f;
constexpr float kSteeringWheelTurn = -120;        // degrees of the steering-wheel model per unit of steer
constexpr float kReverseShiftSpeed = 5;           // the box shifts between reverse and first below this
constexpr float kUpShiftMinimumSpeed = 10;
constexpr float kRestSpeed = 1;                   // at rest: the back pedal may reverse
constexpr float kReverseThrottleSpeedPerRatio = -10;  // reverse throttle up to the reverse ratio times this
constexpr float kWantedRPMAtFullThrottle = 5500;
constexpr float kWantedRPMBlend = 0.1f;           // per step
constexpr float kBrakingSlip = 1;                 // the grip divisor braking moves toward
constexpr float kBrakingSlipBlendMoving = 0.002f;  // per wheel pass
constexpr float kBrakingSlipBlendStill = 0.02f;
constexpr float kFastSpeed = 100;                 // above it steering itself softens the grip
constexpr float kCruiseSlip = 1.5f;               // the grip divisor of ordinary driving
constexpr float kRestSlip = 0.01f;
constexpr float kRollingSlipBlend = 0.02f;        // per wheel pass
constexpr float kForwardExtremumSlip = 2;         // m/s of tread slip at the tyre's peak
constexpr float kForwardAsymptoteSlip = 20;
constexpr float kSidewaysAsymptoteSlip = 2;       // tangent of the slip angle past which grip stays flat
constexpr float kBoostMinimumSpeed = 50;
constexpr int kBoostMinimumGear = 2;
constexpr float kBoostStraightSteer = 0.2f;       // steering below this counts as straight
constexpr float kBoostDrainPerSecond = 10;        // per wheel pass
constexpr float kBoostRefillPerSecond = 5;
constexpr float kBoostRearmReserve = 20;
constexpr float kBoostFullReserve = 100;
constexpr float kMotorRPMBlend = 0.05f;           // per step
constexpr float kRPMCeiling = 5500;
constexpr float kRPMAfterCeiling = 5200;          // the engine drops back to this past the ceiling
constexpr float kMotorTorqueCarry = 0.9f;         // of the last step's motor torque, per step
constexpr float kOverLimitBrakeTorque = 2000;     // N·m past the speed limits
constexpr float kHitSlipSlowSteering = 2;         // after a hit above this the wheels turn slowly
constexpr float kSlowSteerBlend = 0.02f;          // per step

// Tuning of the handling, set on the test track and in the town's streets.
constexpr float kGravity = 9.81f;                 // m/s^2
// Peak tyre grip, in g, of a car of stiffness 1 in ordinary driving (the patrol sedan, at 0.92,
// corners at up to about 1.35 g: arcade grip). The curves scale with each wheel's share of the car's weight, so a
// heavy car grips as a light one of the same stiffness.
constexpr float kTyreGrip = 1.5f;
// Past the peak a sliding tyre keeps this much of it, so that a slide can be caught.
constexpr float kSlidingGrip = 0.8f;
// Tangent of the slip angle at the sideways peak (about 8.5 degrees): the tyres answer the
// wheel at once.
constexpr float kSidewaysExtremumSlip = 0.12f;
// Traction control: the drive force of all driven wheels together never asks more than this
// (g) of the tyres, so a launch is brisk without wheelspin and the engine speed follows the road.
constexpr float kDriveGrip = 1.0f;
// Above walking pace the drive is held to a power: this many watts per unit of the car's torque
// base (carPower, or shiftPower while boosting). The patrol sedan (70, 1500 kg) pulls at 1 g up
// to speed 50 and at half that at 100, so the cars differ in pull by their power for their weight
// and a car under throttle at speed still has grip left to corner.
constexpr float kWattsPerTorqueBase = 3900;
constexpr float kPowerFromSpeed = 1;  // m/s; slower, grip alone limits the drive
// With the throttle off the engine holds the car back by this much (g): it coasts into a corner
// on its tyres' full grip instead of braking on them.
constexpr float kEngineBraking = 0.2f;
// The foot brake never locks a wheel: its torque stops at this share of what the tyre can take.
constexpr float kBrakeGripShare = 0.85f;
// The hand brake holds the back wheels to this share of their grip and takes this much of
// their sideways grip, so the rear steps out ...
constexpr float kHandBrakeGripShare = 0.5f;
constexpr float kHandBrakeSidewaysGrip = 0.35f;
// ... until the car points this far (degrees) off its way, when the rear grips again.
constexpr float kHandBrakeCatchAngle = 25;
// A slide past this angle (degrees) has the car's turning damped by this share per step, so
// that it is caught rather than spun.
constexpr float kSpinAngle = 35;
constexpr float kSpinDampingPerStep = 0.1f;
// A slide past this angle (degrees) has the front wheels turned toward the way the car goes,
// by this share of the angle beyond it.
constexpr float kCounterSteerFrom = 15;
constexpr float kCounterSteerShare = 1.0f;
constexpr float kSlideMinimumSpeed = 2;  // m/s forward; slower, nothing slides
// Under the hand brake the front wheels go to full lock this much of the way per step.
constexpr float kHandBrakeSteerBlend = 0.12f;

// Clamp that takes the lower bound first, so an inverted range is still defined.
float clampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A float in its shortest round-trip decimal form, as the speed read-out shows it.
std::string floatText(float value) {
  // The shortest form of any float fits easily in 32 characters, so the error code is not needed.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

}  // namespace

void VehicleControl::onCreate() {
  // Overrides whatever mode was set before creation.
  controlMode = ControlMode::touch;
  if (carSetting.automaticGear) NeutralGear = false;
  myRigidbody = object().getComponent<engine::Rigidbody>();

  const ConnectWheel& connect = carWheels.wheels;
  // The order is a rule: onFixedUpdate takes index 2 and up as back wheels, which alone obey the
  // hand brake. Back wheels get a steering limit of 0.
  wheels = {makeWheel(connect.frontRight, carSetting.maxSteerAngle, connect.frontWheelDrive),
            makeWheel(connect.frontLeft, carSetting.maxSteerAngle, connect.frontWheelDrive),
            makeWheel(connect.backRight, 0, connect.backWheelDrive),
            makeWheel(connect.backLeft, 0, connect.backWheelDrive)};

  if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->transform().localEulerAngles();
  for (WheelComponent& w : wheels)
    if (w.collider) setUpWheelCollider(*w.collider);
  if (playerPosition) playerPosition->raise(engine::Ref<engine::SceneObject>(object()));
}

WheelComponent VehicleControl::makeWheel(const engine::Ref<engine::SceneObject>& model, float maxSteer,
                                         bool drive) {
  WheelComponent w;
  w.maxSteer = maxSteer;
  w.drive = drive;
  // A missing wheel model leaves its slot empty; the passes skip it.
  if (!model) return w;
  engine::SceneObject& holder = object().createChild(model->name() + "WheelCollider");
  // The collider sits at the model's position but takes the car's rotation, so a model turned in
  // its own way does not tilt the wheel's axis.
  holder.transform().setPositionAndRotation(model->transform().position(), transform().rotation());
  w.wheel = model;
  w.collider = holder.addComponent<WheelCollider>();
  w.startPos = holder.transform().localPosition();
  w.pos_y = w.startPos.y;
  return w;
}

float VehicleControl::weightPerWheel() const {
  int count = 0;
  for (const WheelComponent& w : wheels) count += w.collider ? 1 : 0;
  const float mass = myRigidbody ? myRigidbody->mass() : 0.0f;
  return count > 0 ? mass * kGravity / static_cast<float>(count) : 0.0f;
}

float VehicleControl::driveForce() const {
  const float weight = weightPerWheel() * static_cast<float>(wheels.size());
  const float metresPerSecond = std::max(speed / kSpeedUnitsPerMetrePerSecond, kPowerFromSpeed);
  // Cornering comes first: the drive gets what grip the turn leaves, so the car holds its line
  // under throttle instead of running wide.
  const float turning = myRigidbody ? std::abs(myRigidbody->angularVelocity().y) * metresPerSecond / kGravity : 0.0f;
  const float grip = kTyreGrip * carSetting.stiffness;
  const float leftByTheTurn = std::sqrt(std::max(grip * grip - turning * turning, 0.0f));
  const float power = kWattsPerTorqueBase * curTorque;
  return std::min({kDriveGrip * weight, leftByTheTurn * weight, power / metresPerSecond}) * std::min(std::abs(accel), 1.0f);
}

float VehicleControl::tyreGrip(const WheelCollider& col) const {
  // At the grip of ordinary driving, so that the brakes do not pulse with the grip divisors.
  return col.forwardFriction().extremumValue * carSetting.stiffness / kCruiseSlip;
}

float VehicleControl::brakeTorqueLimit(const WheelCollider& col, bool handBrake) const {
  // The hand brake lets go as the slide it started grows, so the back wheels roll and grip again.
  const float share = handBrake ? kHandBrakeGripShare * (1 - slideCaught()) : kBrakeGripShare;
  return std::min(carSetting.brakePower, share * tyreGrip(col) * col.radius());
}

float VehicleControl::slideCaught() const { return std::clamp(std::abs(slideAngle_) / kHandBrakeCatchAngle, 0.0f, 1.0f); }

void VehicleControl::setUpWheelCollider(WheelCollider& col) {
  col.setSuspensionDistance(carWheels.setting.Distance);
  engine::JointSpring spring = col.suspensionSpring();
  spring.spring = carSetting.springs;
  spring.damper = carSetting.dampers;
  col.setSuspensionSpring(spring);
  col.setRadius(carWheels.setting.Radius);
  col.setMass(carWheels.setting.Weight);
  // The peak, at stiffness 1 and the grip divisor of ordinary driving, is kTyreGrip.
  const float peak = kTyreGrip * weightPerWheel() * kCruiseSlip;
  engine::WheelFrictionCurve forward = col.forwardFriction();
  forward.extremumValue = peak;
  forward.asymptoteValue = kSlidingGrip * peak;
  forward.extremumSlip = kForwardExtremumSlip;
  forward.asymptoteSlip = kForwardAsymptoteSlip;
  forward.stiffness = carSetting.stiffness;
  col.setForwardFriction(forward);
  engine::WheelFrictionCurve sideways = col.sidewaysFriction();
  sideways.extremumValue = peak;
  sideways.asymptoteValue = kSlidingGrip * peak;
  sideways.extremumSlip = kSidewaysExtremumSlip;
  sideways.asymptoteSlip = kSidewaysAsymptoteSlip;
  sideways.stiffness = carSetting.stiffness;
  col.setSidewaysFriction(sideways);
}

float VehicleControl::now() const { return static_cast<float>(engine().time().timeSinceSceneLoad()); }

// Gear 0 has a negative ratio, which is what turns the drive torque round for reverse. The index
// is clamped, so a short gear list cannot be read past its end.
float VehicleControl::gearRatio() const {
  const auto& gears = carSetting.gears;
  if (gears.empty()) return 0;
  return gears[std::clamp(currentGear, 0, static_cast<int>(gears.size()) - 1)];
}

void VehicleControl::ShiftUp() {
  const float t = now();
  if (t < shiftDelay) return;
  if (currentGear >= static_cast<int>(carSetting.gears.size()) - 1) return;
  if (carSounds.switchGear) carSounds.switchGear->play();
  if (!carSetting.automaticGear && currentGear == 0) {
    if (NeutralGear) {
      NeutralGear = false;
      currentGear = 1;
    } else {
      NeutralGear = true;
    }
  } else {
    ++currentGear;
  }
  shiftTime = kUpShiftSoundSeconds;
  shiftDelay = t + kUpShiftLockSeconds;
}

void VehicleControl::ShiftDown() {
  const float t = now();
  if (t < shiftDelay) return;
  if (currentGear < 1 && !NeutralGear) return;
  // An automatic box has no neutral to leave: gear 0 is its bottom.
  if (carSetting.automaticGear && currentGear < 1) return;
  if (carSounds.switchGear) carSounds.switchGear->play();
  if (!carSetting.automaticGear) {
    if (currentGear == 0) {
      NeutralGear = false;
    } else if (currentGear == 1) {
      if (!NeutralGear) {
        NeutralGear = true;
        currentGear = 0;
      }
    } else {
      --currentGear;
    }
  } else {
    --currentGear;
  }
  shiftTime = kDownShiftSoundSeconds;
  shiftDelay = t + kDownShiftLockSeconds;
}

void VehicleControl::readInputs() {
  const bool anyDrive = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
  if (!activeControl) {
    shift = false;
    brake = false;
    steer = 0;
    accel = 0;
  } else if (controlMode == ControlMode::touch) {
    steer = moveTowards(steer, steerAmount, kTouchSteerPerStep);
    accel = accelFwd != 0 ? accelFwd : accelBack;
  } else {
    accel = 0;
    brake = false;
    shift = false;
    auto* input = engine().module<engine::Input>();
    if (anyDrive && input) {
      steer = moveTowards(steer, input->getAxis("Horizontal"), kKeyboardSteerPerStep);
      accel = input->getAxis("Vertical");
      brake = input->getButton("Jump");
      shift = input->getKey(engine::Key::LeftShift) || input->getKey(engine::Key::RightShift);
    }
  }
  if (!anyDrive) accel = 0;
}

void VehicleControl::runAutomaticGearbox() {
  // The box shifts on the engine speed the wheels turn it at now; the smoothed motorRPM (the
  // tachometer's and the engine sound's) would hold a gear for a second after the road left it.
  if (currentGear == 1 && accel < 0) {
    if (speed < kReverseShiftSpeed) ShiftDown();
  } else if (currentGear == 0 && accel > 0) {
    if (speed < kReverseShiftSpeed) ShiftUp();
  } else if (roadRPM > carSetting.shiftUpRPM && accel > 0 && speed > kUpShiftMinimumSpeed && !brake) {
    ShiftUp();
  } else if (roadRPM < carSetting.shiftDownRPM && currentGear > 1) {
    ShiftDown();
  }
}

void VehicleControl::applyReverseLatch() {
  if (speed < kRestSpeed) Backward = true;
  if (currentGear != 0 || !Backward) {
    Backward = false;
  } else {
    const float reverseRatio = carSetting.gears.empty() ? 0 : carSetting.gears[0];
    if (speed < reverseRatio * kReverseThrottleSpeedPerRatio) accel = -accel;
  }
}

void VehicleControl::brakeOrRoll(WheelComponent& w, bool backWheel) {
  WheelCollider& col = *w.collider;
  if (accel < 0 || (brake && backWheel)) {
    // The hand brake takes the back wheels' sideways grip itself (setWheelFriction), not the
    // whole car's: with the front tyres kept, the rear steps out instead of the car sliding on.
    slip += (kBrakingSlip - slip) * (speed > kRestSpeed ? kBrakingSlipBlendMoving : kBrakingSlipBlendStill);
    wantedRPM = 0;
    col.setBrakeTorque(brakeTorqueLimit(col, brake && backWheel));
    w.rotation = w_rotate;
  } else if (!brake) {
    col.setBrakeTorque(accel == 0 || NeutralGear ? kEngineBraking * weightPerWheel() * col.radius() : 0.0f);
    const float target = speed > kFastSpeed ? 1 + std::abs(steer) : (speed > 0 ? kCruiseSlip : kRestSlip);
    slip += (target - slip) * kRollingSlipBlend;
    w_rotate = w.rotation;
  }
  // Hand brake on a front wheel without the back pedal: its brake torque stays as it was.
}

void VehicleControl::setWheelFriction(WheelCollider& col, bool backWheel) {
  // Both grip divisors at zero would make the tyre infinitely stiff; the smallest driving
  // target is the floor.
  const float divisor = std::max(slip + slip2, kRestSlip);
  engine::WheelFrictionCurve forward = col.forwardFriction();
  forward.stiffness = carSetting.stiffness / divisor;
  col.setForwardFriction(forward);
  engine::WheelFrictionCurve sideways = col.sidewaysFriction();
  sideways.stiffness = carSetting.stiffness / divisor * (brake && backWheel ? handBrakeSidewaysGrip() : 1.0f);
  col.setSidewaysFriction(sideways);
}

float VehicleControl::handBrakeSidewaysGrip() const {
  // The further the rear has stepped out, the more it grips again: the slide is caught.
  return kHandBrakeSidewaysGrip + (1 - kHandBrakeSidewaysGrip) * slideCaught();
}

float VehicleControl::slideAngle() const {
  if (!myRigidbody) return 0;
  const Vec3 local = transform().inverseTransformDirection(myRigidbody->velocity());
  // Backing up, or too slow for the way it goes to mean anything: no slide.
  if (local.z < kSlideMinimumSpeed) return 0;
  return glm::degrees(std::atan2(local.x, local.z));
}

void VehicleControl::runBoost() {
  const float dt = engine().time().deltaTime();
  const bool boosting = shift && currentGear >= kBoostMinimumGear && speed > kBoostMinimumSpeed && shifmotor &&
                        std::abs(steer) < kBoostStraightSteer;
  if (boosting) {
    if (powerShift == 0) shifmotor = false;
    powerShift = moveTowards(powerShift, 0, dt * kBoostDrainPerSecond);
    curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
  } else {
    if (powerShift > kBoostRearmReserve) shifmotor = true;
    powerShift = moveTowards(powerShift, kBoostFullReserve, dt * kBoostRefillPerSecond);
    curTorque = carSetting.carPower;
  }
  boostEffects(boosting);
}

float VehicleControl::engineEfficiency() const {
  if (efficiencyTable.empty()) return 0;
  const int last = static_cast<int>(efficiencyTable.size()) - 1;
  // With a table step of 250, 1100 rpm falls in band 4.4 and reads entry 4, if the table is that
  // long.
  const float band = efficiencyTableStep > 0 ? motorRPM / efficiencyTableStep : 0;
  // Bands past either end take the end's value (also for NaN, which compares false).
  const int index = band >= static_cast<float>(last) ? last : (band > 0 ? static_cast<int>(band) : 0);
  return efficiencyTable[index];
}

void VehicleControl::driveWheel(WheelComponent& w, float driveTorque, float tractionForce) {
  WheelCollider& col = *w.collider;
  if (std::abs(col.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
    col.setMotorTorque(0);
  } else if ((speed < carSetting.LimitForwardSpeed && currentGear > 0) ||
             (speed < carSetting.LimitBackwardSpeed && currentGear == 0)) {
    const float torque = kMotorTorqueCarry * col.motorTorque() + driveTorque;
    col.setMotorTorque(std::clamp(torque, -tractionForce * col.radius(), tractionForce * col.radius()));
  } else {
    col.setMotorTorque(0);
    col.setBrakeTorque(kOverLimitBrakeTorque);
  }
}

void VehicleControl::steerWheel(WheelComponent& w) {
  WheelCollider& col = *w.collider;
  const float full = steer * w.maxSteer;
  if (brake || slip2 > kHitSlipSlowSteering) {
    const float blend = slip2 > kHitSlipSlowSteering ? kSlowSteerBlend : kHandBrakeSteerBlend;
    const float wanted = full + counterSteer(w);
    col.setSteerAngle(col.steerAngle() + (wanted - col.steerAngle()) * blend);
    return;
  }
  col.setSteerAngle(full / speedSteerDivisor() + counterSteer(w));
}

float VehicleControl::counterSteer(const WheelComponent& w) const {
  if (w.maxSteer <= 0) return 0;
  // Past the angle a slide may take, the front wheels turn toward where the car is going, as a
  // driver catching the rear would.
  const float beyond = std::max(std::abs(slideAngle_) - kCounterSteerFrom, 0.0f);
  const float turn = std::copysign(beyond * kCounterSteerShare, slideAngle_);
  return std::clamp(turn, -w.maxSteer, w.maxSteer);
}

float VehicleControl::speedSteerDivisor() const {
  const float maxAngle = carSetting.maxSteerAngle;
  // Full lock up to a speed of maxSteerAngle, then less in proportion to speed.
  return maxAngle > 0 ? clampLowFirst(speed / maxAngle, 1, maxAngle) : 1;
}

float VehicleControl::fullLockAngle() const { return carSetting.maxSteerAngle / speedSteerDivisor(); }

void VehicleControl::onFixedUpdate() {
  engine::Rigidbody* body = myRigidbody.get();
  if (!body) return;

  speed = glm::length(body->velocity()) * kSpeedUnitsPerMetrePerSecond;
  // A sudden stop loses grip.
  if (speed < lastSpeed - kSuddenStopDrop && slip < kSuddenStopSlipCeiling) slip = lastSpeed * kSuddenStopSlipPerSpeed;
  lastSpeed = speed;
  slideAngle_ = slideAngle();
  if (std::abs(slideAngle_) > kSpinAngle) {
    Vec3 spin = body->angularVelocity();
    spin.y *= 1 - kSpinDampingPerStep;
    body->setAngularVelocity(spin);
  }
  if (speedtext) speedtext->text = speed > kReadoutMinimumSpeed ? floatText(speed) : "0";
  if (slip2 != 0) slip2 = moveTowards(slip2, 0, kHitSlipRecoveryPerStep);
  body->setCenterOfMass(carSetting.shiftCentre);

  readInputs();
  if (carSetting.carSteer)
    carSetting.carSteer->transform().setLocalEulerAngles(steerCurAngle + Vec3(0, 0, steer * kSteeringWheelTurn));
  if (carSetting.automaticGear) runAutomaticGearbox();
  applyReverseLatch();
  updateLights();
  wantedRPM = (1 - kWantedRPMBlend) * wantedRPM + kWantedRPMBlend * kWantedRPMAtFullThrottle * accel;

  float rpmSum = 0;
  float drivenRadius = 0;
  int drivenWheels = 0;
  for (int i = 0; i < static_cast<int>(wheels.size()); ++i) {
    WheelComponent& w = wheels[i];
    if (!w.collider) continue;
    const bool backWheel = i >= 2;
    if (w.drive) {
      if (NeutralGear || (brake && currentGear <= 1))
        rpmSum += accel * carSetting.idleRPM;
      else
        rpmSum += w.collider->rpm();
      drivenRadius += w.collider->radius();
      ++drivenWheels;
    }
    brakeOrRoll(w, backWheel);
    setWheelFriction(*w.collider, backWheel);
    runBoost();
    updateWheelModel(i, w, backWheel);
  }
  if (drivenWheels >= 2) rpmSum /= static_cast<float>(drivenWheels);

  // The engine speed the road turns the driven wheels at: a wheel spinning in the air or on a
  // kerb does not move the gear.
  const float wheelTurnsPerMinute = drivenWheels > 0
      ? speed / kSpeedUnitsPerMetrePerSecond / (2 * std::numbers::pi_v<float> * drivenRadius / static_cast<float>(drivenWheels)) * 60
      : 0.0f;
  roadRPM = std::abs(wheelTurnsPerMinute * gearRatio());
  motorRPM = (1 - kMotorRPMBlend) * motorRPM + kMotorRPMBlend * std::abs(rpmSum * gearRatio());
  if (motorRPM > kRPMCeiling) motorRPM = kRPMAfterCeiling;  // a drop, not a clamp

  const float driveTorque = curTorque * gearRatio() * engineEfficiency();
  const float tractionForce = drivenWheels > 0 ? driveForce() / static_cast<float>(drivenWheels) : 0.0f;
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    if (w.drive) driveWheel(w, driveTorque, tractionForce);
    steerWheel(w);
  }
  updateEngineSound();
}

void VehicleControl::exposeOperations(engine::OperationTable& ops) {
  // Shifts requested by name skip the activeControl and manual-gearbox checks that onUpdate makes
  // for the keys.
  ops.add("ShiftUp", std::function<void()>([this] { ShiftUp(); }));
  ops.add("ShiftDown", std::function<void()>([this] { ShiftDown(); }));
  ops.add("waittofailed", std::function<void()>([this] { waittofailed(); }));
  ops.add("waitforfade", std::function<void()>([this] { waitforfade(); }));
}

}  // namespace game
