#include "CarFixture.h"

namespace {

using game::VehicleControl;

struct GripTest : CarFixture {
  VehicleControl& restingCar() {
    ground();
    auto& car = policeCar();
    step(25);
    return car;
  }
};

TEST_F(GripTest, HandBrakeWithoutThrottleBrakesOnlyTheBackWheels) {
  auto& car = restingCar();
  wheel(car, 0).setBrakeTorque(123);
  wheel(car, 1).setBrakeTorque(321);
  car.brake = true;
  step();
  EXPECT_FLOAT_EQ(wheel(car, 0).brakeTorque(), 123) << "front wheels keep their brake torque";
  EXPECT_FLOAT_EQ(wheel(car, 1).brakeTorque(), 321);
  // The back wheels brake as hard as their tyres take without locking, never past the car's brake.
  for (int i : {2, 3}) {
    EXPECT_FLOAT_EQ(wheel(car, i).brakeTorque(), car.brakeTorqueLimit(wheel(car, i), true)) << i;
    EXPECT_GT(wheel(car, i).brakeTorque(), 0) << i;
    EXPECT_LE(wheel(car, i).brakeTorque(), car.carSetting.brakePower) << i;
  }
}

TEST_F(GripTest, FootBrakeStopsAtWhatTheTyresTake) {
  struct Case {
    float brakePower;
    bool tyreLimited;  // the tyre, not the brake, sets the torque
  };
  for (const Case& c : {Case{8000, true}, Case{300, false}}) {
    ground();
    auto& car = policeCar({0, 0.05f, 0}, [&](game::CarSetting& s, content::CarChassis&) { s.brakePower = c.brakePower; });
    step(25);
    brakeFrom(car, 20);
    for (int i = 0; i < 4; ++i) {
      const float torque = wheel(car, i).brakeTorque();
      EXPECT_FLOAT_EQ(torque, car.brakeTorqueLimit(wheel(car, i), false)) << i;
      if (c.tyreLimited)
        EXPECT_LT(torque, c.brakePower) << "brake power " << c.brakePower;
      else
        EXPECT_FLOAT_EQ(torque, c.brakePower);
    }
    engine.destroy(car.object());
    step();
  }
}

TEST_F(GripTest, RollingWithoutThrottleHoldsTheWheelsLightlyAndFullThrottleFreesThem) {
  auto& car = restingCar();
  step();
  // The engine holds the car back lightly: well under what the foot brake gives.
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(wheel(car, i).brakeTorque(), 0) << i;
    EXPECT_LT(wheel(car, i).brakeTorque(), car.brakeTorqueLimit(wheel(car, i), false) / 3) << i;
  }
  car.accelFwd = 1;
  step();
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(wheel(car, i).brakeTorque(), 0) << i;
}

TEST_F(GripTest, SuddenStopSoftensGripUntilTheWheelPassesBringItBack) {
  struct Case {
    float lastSpeed;
    float slipBefore;
    float slipAfterStep1;  // before the four wheel passes blend it toward 0.01 (at rest)
  };
  const Case cases[] = {
      {50, 1.5f, 50.0f / 15},  // a drop of 50 in one step
      {9, 1.5f, 1.5f},         // a drop of 9: no grip loss
      {50, 12, 12},            // already slippery enough
  };
  for (const Case& c : cases) {
    auto& car = floatingCar([](VehicleControl& v) { wheelModels(v); });
    step();
    // Written after the first step, so that step cannot overwrite it. With the present speed set
    // to 0 below, the drop the next step sees equals lastSpeed.
    car.lastSpeed = c.lastSpeed;
    car.slip = c.slipBefore;
    setSpeed(car, 0);
    step();  // at rest: each of the four passes moves slip 2 % toward 0.01
    // First row: 50 / 15 = 3.333, and four passes leave 0.01 + 3.323 * 0.9224 = 3.075.
    const float expected = 0.01f + (c.slipAfterStep1 - 0.01f) * std::pow(0.98f, 4);
    EXPECT_NEAR(car.slip, expected, 1e-4f) << "last speed " << c.lastSpeed << ", slip " << c.slipBefore;
    // A fresh car for each case keeps slip and lastSpeed from carrying over into the next one.
    engine.destroy(car.object());
    step();
  }
}

TEST_F(GripTest, GripDivisorSetsBothTyreCurves) {
  auto& car = floatingCar([](VehicleControl& v) { wheelModels(v); });
  step();
  car.slip = 1.5f;
  car.slip2 = 2.5f;
  car.steerAmount = 1;
  car.steer = 0.3f;
  step();
  const auto& col = wheel(car, 3);  // the last pass: it set its curves with the final values
  const float divisor = car.slip + car.slip2;
  EXPECT_NEAR(col.forwardFriction().stiffness, car.carSetting.stiffness / divisor, 0.01f);
  EXPECT_NEAR(col.sidewaysFriction().stiffness, car.carSetting.stiffness / divisor, 0.01f);
  EXPECT_FLOAT_EQ(col.forwardFriction().extremumSlip, 2);
  EXPECT_FLOAT_EQ(col.forwardFriction().asymptoteSlip, 20);
  // A sliding tyre keeps most of its grip, so a slide can be caught.
  for (const engine::WheelFrictionCurve& curve : {col.forwardFriction(), col.sidewaysFriction()}) {
    EXPECT_LT(curve.asymptoteValue, curve.extremumValue);
    EXPECT_GT(curve.asymptoteValue, curve.extremumValue / 2);
  }
  const float peakSlip = col.sidewaysFriction().extremumSlip;
  car.steer = car.steerAmount = 0;
  step();
  EXPECT_FLOAT_EQ(wheel(car, 3).sidewaysFriction().extremumSlip, peakSlip) << "the tyre does not soften with steering";
}

TEST_F(GripTest, TyresGripByTheWeightTheyCarry) {
  ground();
  auto& light = policeCar({-5, 0.05f, 0}, [](game::CarSetting&, content::CarChassis& c) { c.mass = 1100; });
  auto& heavy = policeCar({5, 0.05f, 0}, [](game::CarSetting&, content::CarChassis& c) { c.mass = 2400; });
  step();
  for (int i = 0; i < 4; ++i) {
    const float lightPeak = wheel(light, i).sidewaysFriction().extremumValue / light.weightPerWheel();
    const float heavyPeak = wheel(heavy, i).sidewaysFriction().extremumValue / heavy.weightPerWheel();
    EXPECT_NEAR(lightPeak, heavyPeak, 1e-4f) << "the same grip in g, wheel " << i;
    EXPECT_GT(lightPeak, 1.0f) << "more than 1 g of grip at the peak";
  }
}

TEST_F(GripTest, ZeroGripDivisorsGiveAFiniteStiffness) {
  auto& car = floatingCar([](VehicleControl& v) { wheelModels(v); });
  car.brake = true;  // front wheels under the hand brake leave slip where it is
  // The two are added to form the divisor, so zeros here would make a plain float division
  // infinite.
  car.slip = 0;
  car.slip2 = 0;
  step();
  EXPECT_TRUE(std::isfinite(wheel(car, 0).forwardFriction().stiffness));
  EXPECT_TRUE(std::isfinite(wheel(car, 0).sidewaysFriction().stiffness));
}

TEST_F(GripTest, SteeringNarrowsWithSpeedFromFullLockAtTwentyFive) {
  struct Case {
    float speed;
    float angle;  // front wheels, full steer
  };
  // Above 25 the angle is 25 / (speed / 25): 12.5 at 50 and 6.25 at 100. At 1000 that would be
  // 0.625, so the lower limit of 1 applies.
  const Case cases[] = {{0, 25}, {25, 25}, {50, 12.5f}, {100, 6.25f}, {1000, 1}};
  for (const Case& c : cases) {
    auto& car = floatingCar([](VehicleControl& v) { wheelModels(v); });
    car.steer = 1;
    car.steerAmount = 1;
    setSpeed(car, c.speed);
    step();
    EXPECT_NEAR(wheel(car, 0).steerAngle(), c.angle, 0.05f) << "speed " << c.speed;
    EXPECT_NEAR(wheel(car, 1).steerAngle(), c.angle, 0.05f);
    EXPECT_EQ(wheel(car, 2).steerAngle(), 0) << "back wheels do not steer";
    engine.destroy(car.object());
    step();
  }
}

TEST_F(GripTest, HandBrakeTurnsTheWheelsTowardFullLockAtAnySpeed) {
  auto& car = floatingCar([](VehicleControl& v) { wheelModels(v); });
  car.steer = 1;
  car.steerAmount = 1;
  car.brake = true;
  setSpeed(car, 100);  // where the lock is a quarter of full without the hand brake
  step();
  const float first = wheel(car, 0).steerAngle();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 25 * 0.25f) << "the wheels turn out over some steps, not at once";
  step(24);
  EXPECT_GT(wheel(car, 0).steerAngle(), 23) << "then reach nearly full lock";
}

TEST_F(GripTest, ACarHitByAnotherLosesGripOnlyForAWhile) {
  ground();
  auto& still = policeCar({0, 0.05f, 0});
  auto& rammer = policeCar({0, 0.05f, -12});
  still.activeControl = false;
  step(25);
  rammer.accelFwd = 1;
  // Gives up after 200 steps without contact; the assertion below then reports it.
  for (int i = 0; i < 200 && still.slip2 == 0; ++i) step();
  ASSERT_GT(still.slip2, 0) << "the hit car's grip divisor rises on contact";
  EXPECT_LE(still.slip2, 10);
  rammer.accelFwd = 0;
  rammer.accelBack = -1;
  // Has to cover backing away plus the decay, which takes at most 100 steps from the upper limit
  // of 10 at 0.1 a step.
  seconds(4);
  EXPECT_EQ(still.slip2, 0) << "and falls back by 0.1 a step once apart";
}

}  // namespace
