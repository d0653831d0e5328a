/*
 * Exercises the car's shifting, engine speed, reverse drive and boost by setting the control's
 * inputs and state directly, stepping the simulation and reading the fields back. The shifting and
 * reversing tests use cars on the ground. The engine speed and boost tests use a floating car on
 * which the test imposes RPM, or gear and speed. An accepted shift starts a lock-out on the
 * simulation clock, so tests that shift repeatedly let time pass in between.
 */
#include "CarFixture.h"

namespace {

using game::VehicleControl;

struct GearboxTest : CarFixture {
  // A manual car taking no driver input, resting on the ground.
  VehicleControl& manualCar() {
    ground();
    // A manual car starts in neutral, and the tests count on it: a first ShiftDown means reverse.
    auto& car = policeCar({0, 0.05f, 0}, [](game::CarSetting& s, content::CarChassis&) { s.automaticGear = false; });
    step();
    return car;
  }
};

TEST_F(GearboxTest, AutomaticCarAtRestShiftsIntoFirstThenWaitsASecond) {
  ground();
  auto& car = policeCar();
  step(25);  // settle on the suspension
  ASSERT_EQ(car.currentGear, 0);
  EXPECT_FALSE(car.NeutralGear);  // an automatic box has no neutral: gear 0 is reverse

  car.accelFwd = 1;
  step();
  EXPECT_EQ(car.currentGear, 1);
  const float lockedUntil = car.shiftDelay;
  EXPECT_NEAR(lockedUntil, now() + 1.0, 0.021);
  // The loop stops 0.03 s short of the lock-out's end, so the 0.02 s step after the last refused
  // shift still lands inside it. The two steps further down add 0.04 s and carry the clock past
  // the end.
  while (now() < lockedUntil - 0.03) {
    car.ShiftUp();
    step();
    ASSERT_EQ(car.currentGear, 1) << "a second shift within the lock-out, at " << now();
  }
  car.accelFwd = 0;
  step(2);
  car.ShiftUp();
  EXPECT_EQ(car.currentGear, 2);
}

TEST_F(GearboxTest, ManualRefusalsChangeNothingAndMakeNoSound) {
  auto& car = manualCar();
  auto& clunk = *car.carSounds.switchGear;

  car.ShiftDown();  // neutral -> reverse
  ASSERT_FALSE(car.NeutralGear);
  ASSERT_EQ(car.currentGear, 0);
  // The accepted shift into reverse has just started the sound, which would hide whether the
  // refused one plays it. The 0.2 s wait outlasts the 0.1 s lock-out of a down-shift, so the next
  // refusal comes from the gear and not from the timer.
  clunk.stop();
  seconds(0.2);
  car.ShiftDown();  // already in reverse
  EXPECT_EQ(car.currentGear, 0);
  EXPECT_FALSE(car.NeutralGear);
  EXPECT_FALSE(clunk.isPlaying());

  car.NeutralGear = false;
  car.currentGear = static_cast<int>(car.carSetting.gears.size()) - 1;
  car.ShiftUp();  // already in top gear
  EXPECT_EQ(car.currentGear, static_cast<int>(car.carSetting.gears.size()) - 1);
  EXPECT_FALSE(clunk.isPlaying());
}

TEST_F(GearboxTest, ManualGearboxWalksReverseNeutralAndUp) {
  auto& car = manualCar();
  // Gear 0 stands for both reverse and neutral, so each move checks the neutral flag as well.
  struct Move {
    bool up;
    int gear;
    bool neutral;
  };
  // From neutral: down to reverse, up to neutral, up to 1 and 2, down to 1 and neutral.
  const Move moves[] = {{false, 0, false}, {true, 0, true}, {true, 1, false}, {true, 2, false},
                        {false, 1, false}, {false, 0, true}};
  for (const Move& m : moves) {
    // Longer than the 1 s lock-out that follows an up-shift.
    seconds(1.1);
    m.up ? car.ShiftUp() : car.ShiftDown();
    EXPECT_EQ(car.currentGear, m.gear);
    EXPECT_EQ(car.NeutralGear, m.neutral);
    EXPECT_TRUE(car.carSounds.switchGear->isPlaying());
  }
}

TEST_F(GearboxTest, ShiftTimesStartTheSoundTimerAndTheLockOut) {
  auto& car = manualCar();
  car.ShiftUp();
  EXPECT_FLOAT_EQ(car.shiftTime, 1.5f);
  EXPECT_NEAR(car.shiftDelay, now() + 1.0, 1e-4);
  seconds(1.1);
  car.ShiftDown();
  EXPECT_FLOAT_EQ(car.shiftTime, 2.0f);
  EXPECT_NEAR(car.shiftDelay, now() + 0.1, 1e-4);
}

TEST_F(GearboxTest, BackPedalBrakesThenReversesAndStopsDrivingAtTheReverseLimit) {
  ground();
  auto& car = policeCar();
  step(25);
  brakeFrom(car, 30);
  ASSERT_EQ(car.currentGear, 1) << "no shift into reverse at speed";
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(wheel(car, i).brakeTorque(), car.brakeTorqueLimit(wheel(car, i), false)) << "every wheel brakes " << i;

  while (car.currentGear != 0 && now() < 20) step();
  EXPECT_LT(car.speed, 5.0f) << "shifted into reverse only below 5";
  while (car.speed > 1 && now() < 20) step();
  step(50);
  const engine::Vec3 forward = car.transform().forward();
  // Speed counts up in reverse too, so the direction has to come from the velocity.
  EXPECT_LT(glm::dot(body(car).velocity(), forward), -0.5f) << "the back pedal drives backwards";

  const float limit = car.carSetting.LimitBackwardSpeed;
  float peak = 0;
  // Steps below the limit are skipped, so without this flag the torque checks could pass by never
  // running.
  bool cut = false;
  for (int i = 0; i < 150; ++i) {  // 3 s, well inside the ground
    step();
    peak = std::max(peak, car.speed);
    if (car.speed < limit) continue;
    cut = true;
    for (int w = 0; w < 4; ++w) {
      EXPECT_EQ(wheel(car, w).motorTorque(), 0) << "no drive torque at the reverse limit";
      EXPECT_EQ(wheel(car, w).brakeTorque(), 2000);
    }
  }
  EXPECT_TRUE(cut) << "reached the reverse limit";
  EXPECT_LT(peak, limit + 10);
}

TEST_F(GearboxTest, EngineSpeedAboveTheCeilingDropsTo5200) {
  // A manual car in neutral adds throttle x idleRPM per driven wheel; with idle 750 and the
  // reverse ratio -10 each step blends 7500 into the reading by 5 %.
  struct Case {
    float before;
    float after;
  };
  // The drop comes after the blend: 5500 blends to 0.95 * 5500 + 375 = 5600 and then falls to
  // 5200. Dropped first, it would end at 0.95 * 5200 + 375 = 5315. 5000 blends to 5125, which
  // stays under the ceiling.
  const Case cases[] = {{5500, 5200}, {5527, 5200}, {5000, 0.95f * 5000 + 375}, {0, 375}};
  auto& car = floatingCar([](VehicleControl& v) {
    v.carSetting.automaticGear = false;
    v.carSetting.idleRPM = 750;
    wheelModels(v);
  });
  car.accelFwd = 1;
  for (const Case& c : cases) {
    car.motorRPM = c.before;
    step();
    EXPECT_NEAR(car.motorRPM, c.after, 0.01f) << "from " << c.before;
  }
}

TEST_F(GearboxTest, BoostEmptiesInTwoAndAHalfSecondsAndRearmsAfterASecondOfRefill) {
  auto& car = floatingCar([](VehicleControl& v) {
    v.carSetting.automaticGear = false;
    wheelModels(v);
  });
  car.NeutralGear = false;
  car.currentGear = 3;
  car.shift = true;
  // Boost needs speed, so 60 is imposed again before every step.
  auto hold = [&] {
    setSpeed(car, 60);
    step();
  };
  hold();  // the first pass arms the boost, the other three already boost
  ASSERT_TRUE(car.shifmotor);
  // Counts the step just taken, because it already drew on the reserve. A full reserve of 100 at
  // 40 a second lasts 2.5 s.
  const double start = now() - kStep;
  while (car.shifmotor && now() - start < 5) {
    EXPECT_FLOAT_EQ(car.curTorque, car.carSetting.shiftPower);
    hold();
  }
  EXPECT_NEAR(now() - start, 2.5, 0.03) << "the reserve drains at 40 a second";
  EXPECT_FLOAT_EQ(car.curTorque, car.carSetting.carPower);

  const double spent = now();
  while (!car.shifmotor && now() - spent < 3) hold();
  EXPECT_NEAR(now() - spent, 1.0, 0.05) << "re-armed once the reserve is above 20";
  const float reserve = car.powerShift;
  hold();
  EXPECT_LT(car.powerShift, reserve) << "boosting again while the button is held";
}

TEST_F(GearboxTest, BoostNeedsSpeedAGearAboveFirstAndStraightSteering) {
  struct Case {
    float speed;
    int gear;
    float steer;
    bool boosts;
  };
  // Each later row changes one condition of the first, so a failure names the condition.
  const Case cases[] = {{60, 3, 0, true}, {45, 3, 0, false}, {60, 1, 0, false}, {60, 3, 0.5f, false}};
  for (const Case& c : cases) {
    auto& car = floatingCar([](VehicleControl& v) {
      v.carSetting.automaticGear = false;
      wheelModels(v);
    });
    car.NeutralGear = false;
    car.currentGear = c.gear;
    car.steerAmount = c.steer;
    car.steer = c.steer;
    car.shift = true;
    for (int i = 0; i < 10; ++i) {
      setSpeed(car, c.speed);
      step();
    }
    EXPECT_EQ(car.powerShift < 100, c.boosts) << c.speed << " " << c.gear << " " << c.steer;
    // A new car per case starts with a full reserve; what the first case spent would otherwise
    // read as a boost in the next.
    engine.destroy(car.object());
    step();
  }
}

TEST_F(GearboxTest, CarWithoutDrivenWheelsNeverAccelerates) {
  ground();
  auto& car = policeCar({0, 0.05f, 0}, [](game::CarSetting&, content::CarChassis& c) {
    c.frontWheelDrive = false;
    c.backWheelDrive = false;
  });
  step(25);
  car.accelFwd = 1;
  // Throttle and boost are held together, so neither may put torque on an undriven wheel.
  car.shift = true;
  seconds(3);
  EXPECT_LT(car.speed, 0.5f);
  EXPECT_EQ(car.accel, 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(wheel(car, i).motorTorque(), 0) << i;
}

}  // namespace
