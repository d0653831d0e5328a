#include "game/car/VehicleControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Operations.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Text.h"

namespace game {

using engine::moveTowards;
using engine::Vec3;
using engine::WheelCollider;

namespace {

// Clamp that takes the lower bound first, so an inverted range is still defined.
float clampLowFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A float in its shortest round-trip decimal form, as the speed read-out shows it.
std::string floatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, end);
}

}  // namespace

void VehicleControl::onCreate() {
  controlMode = ControlMode::touch;
  if (carSetting.automaticGear) NeutralGear = false;
  myRigidbody = object().getComponent<engine::Rigidbody>();

  const ConnectWheel& connect = carWheels.wheels;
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
  holder.transform().setPositionAndRotation(model->transform().position(), transform().rotation());
  w.wheel = model;
  w.collider = holder.addComponent<WheelCollider>();
  w.startPos = holder.transform().localPosition();
  w.pos_y = w.startPos.y;
  return w;
}

void VehicleControl::setUpWheelCollider(WheelCollider& col) {
  col.setSuspensionDistance(carWheels.setting.Distance);
  engine::JointSpring spring = col.suspensionSpring();
  spring.spring = carSetting.springs;
  spring.damper = carSetting.dampers;
  col.setSuspensionSpring(spring);
  col.setRadius(carWheels.setting.Radius);
  col.setMass(carWheels.setting.Weight);
  engine::WheelFrictionCurve forward = col.forwardFriction();
  forward.asymptoteValue = 5000;
  forward.extremumSlip = 2;
  forward.asymptoteSlip = 20;
  forward.stiffness = carSetting.stiffness;
  col.setForwardFriction(forward);
  engine::WheelFrictionCurve sideways = col.sidewaysFriction();
  sideways.asymptoteValue = 7500;
  sideways.asymptoteSlip = 2;
  sideways.stiffness = carSetting.stiffness;
  col.setSidewaysFriction(sideways);
}

float VehicleControl::now() const { return static_cast<float>(engine().time().timeSinceSceneLoad()); }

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
  shiftTime = 1.5f;
  shiftDelay = t + 1.0f;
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
  shiftTime = 2.0f;
  shiftDelay = t + 0.1f;
}

void VehicleControl::readInputs() {
  const bool anyDrive = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
  if (!activeControl) {
    shift = false;
    brake = false;
    steer = 0;
    accel = 0;
  } else if (controlMode == ControlMode::touch) {
    steer = moveTowards(steer, steerAmount, 0.07f);
    accel = accelFwd != 0 ? accelFwd : accelBack;
  } else {
    accel = 0;
    brake = false;
    shift = false;
    auto* input = engine().module<engine::Input>();
    if (anyDrive && input) {
      steer = moveTowards(steer, input->getAxis("Horizontal"), 0.2f);
      accel = input->getAxis("Vertical");
      brake = input->getButton("Jump");
      shift = input->getKey(engine::Key::LeftShift) || input->getKey(engine::Key::RightShift);
    }
  }
  if (!anyDrive) accel = 0;
}

void VehicleControl::runAutomaticGearbox() {
  if (currentGear == 1 && accel < 0) {
    if (speed < 5) ShiftDown();
  } else if (currentGear == 0 && accel > 0) {
    if (speed < 5) ShiftUp();
  } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
    ShiftUp();
  } else if (motorRPM < carSetting.shiftDownRPM && currentGear > 1) {
    ShiftDown();
  }
}

void VehicleControl::applyReverseLatch() {
  if (speed < 1) Backward = true;
  if (currentGear != 0 || !Backward) {
    Backward = false;
  } else {
    const float reverseRatio = carSetting.gears.empty() ? 0 : carSetting.gears[0];
    if (speed < reverseRatio * -10) accel = -accel;
  }
}

void VehicleControl::brakeOrRoll(WheelComponent& w, bool backWheel) {
  WheelCollider& col = *w.collider;
  if (accel < 0 || (brake && backWheel)) {
    if (brake && accel > 0 && backWheel)
      slip += (5 - slip) * std::clamp(accel * 0.01f, 0.0f, 1.0f);
    else
      slip += (1 - slip) * (speed > 1 ? 0.002f : 0.02f);
    wantedRPM = 0;
    col.setBrakeTorque(carSetting.brakePower);
    w.rotation = w_rotate;
  } else if (!brake) {
    col.setBrakeTorque(accel == 0 || NeutralGear ? 1000.0f : 0.0f);
    const float target = speed > 100 ? 1 + std::abs(steer) : (speed > 0 ? 1.5f : 0.01f);
    slip += (target - slip) * 0.02f;
    w_rotate = w.rotation;
  }
  // Hand brake on a front wheel without the back pedal: its brake torque stays as it was.
}

void VehicleControl::setWheelFriction(WheelCollider& col) {
  // Both grip divisors at zero would make the tyre infinitely stiff; the smallest driving
  // target (0.01) is the floor.
  const float divisor = std::max(slip + slip2, 0.01f);
  engine::WheelFrictionCurve forward = col.forwardFriction();
  forward.asymptoteValue = 5000;
  forward.extremumSlip = 2;
  forward.asymptoteSlip = 20;
  forward.stiffness = carSetting.stiffness / divisor;
  col.setForwardFriction(forward);
  engine::WheelFrictionCurve sideways = col.sidewaysFriction();
  sideways.stiffness = carSetting.stiffness / divisor;
  sideways.extremumSlip = 0.2f + std::abs(steer);
  col.setSidewaysFriction(sideways);
}

void VehicleControl::runBoost() {
  const float dt = engine().time().deltaTime();
  const bool boosting = shift && currentGear >= 2 && speed > 50 && shifmotor && std::abs(steer) < 0.2f;
  if (boosting) {
    if (powerShift == 0) shifmotor = false;
    powerShift = moveTowards(powerShift, 0, dt * 10);
    curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
  } else {
    if (powerShift > 20) shifmotor = true;
    powerShift = moveTowards(powerShift, 100, dt * 5);
    curTorque = carSetting.carPower;
  }
  boostEffects(boosting);
}

float VehicleControl::engineEfficiency() const {
  if (efficiencyTable.empty()) return 0;
  const int last = static_cast<int>(efficiencyTable.size()) - 1;
  const float band = efficiencyTableStep > 0 ? motorRPM / efficiencyTableStep : 0;
  // Bands past either end take the end's value (also for NaN, which compares false).
  const int index = band >= static_cast<float>(last) ? last : (band > 0 ? static_cast<int>(band) : 0);
  return efficiencyTable[index];
}

void VehicleControl::driveWheel(WheelComponent& w, float driveTorque) {
  WheelCollider& col = *w.collider;
  if (std::abs(col.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
    col.setMotorTorque(0);
  } else if ((speed < carSetting.LimitForwardSpeed && currentGear > 0) ||
             (speed < carSetting.LimitBackwardSpeed && currentGear == 0)) {
    col.setMotorTorque(0.9f * col.motorTorque() + driveTorque);
  } else {
    col.setMotorTorque(0);
    col.setBrakeTorque(2000);
  }
}

void VehicleControl::steerWheel(WheelComponent& w) {
  WheelCollider& col = *w.collider;
  const float full = steer * w.maxSteer;
  if (brake || slip2 > 2) {
    col.setSteerAngle(col.steerAngle() + (full - col.steerAngle()) * 0.02f);
    return;
  }
  col.setSteerAngle(full / speedSteerDivisor());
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

  speed = glm::length(body->velocity()) * 2.7f;
  if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;  // a sudden stop loses grip
  lastSpeed = speed;
  if (speedtext) speedtext->text = speed > 2 ? floatText(speed) : "0";
  if (slip2 != 0) slip2 = moveTowards(slip2, 0, 0.1f);
  body->setCenterOfMass(carSetting.shiftCentre);

  readInputs();
  if (carSetting.carSteer)
    carSetting.carSteer->transform().setLocalEulerAngles(steerCurAngle + Vec3(0, 0, steer * -120));
  if (carSetting.automaticGear) runAutomaticGearbox();
  applyReverseLatch();
  updateLights();
  wantedRPM = 0.9f * wantedRPM + 0.1f * 5500 * accel;

  float rpmSum = 0;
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
      ++drivenWheels;
    }
    brakeOrRoll(w, backWheel);
    setWheelFriction(*w.collider);
    runBoost();
    updateWheelModel(i, w, backWheel);
  }
  if (drivenWheels >= 2) rpmSum /= static_cast<float>(drivenWheels);

  motorRPM = 0.95f * motorRPM + 0.05f * std::abs(rpmSum * gearRatio());
  if (motorRPM > 5500) motorRPM = 5200;  // a drop, not a clamp

  const float driveTorque = curTorque * gearRatio() * engineEfficiency();
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    if (w.drive) driveWheel(w, driveTorque);
    steerWheel(w);
  }
  updateEngineSound();
}

void VehicleControl::exposeOperations(engine::OperationTable& ops) {
  ops.add("ShiftUp", std::function<void()>([this] { ShiftUp(); }));
  ops.add("ShiftDown", std::function<void()>([this] { ShiftDown(); }));
  ops.add("waittofailed", std::function<void()>([this] { waittofailed(); }));
  ops.add("waitforfade", std::function<void()>([this] { waitforfade(); }));
}

}  // namespace game
