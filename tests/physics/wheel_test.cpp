/*
 * Checks the tyre friction curve by itself, then a four-wheeled test car standing, braking,
 * driving, cornering and dropping on flat or sloped ground. The fixture brings a car to rest or up
 * to speed, after which a test sets motor, brake or steer, lets time pass and compares speeds,
 * wheel rpm and ground hits with hand-worked physics. Wheels 0 and 1 are the front pair, 2 and 3
 * the driven rear pair. Slip is a speed in m/s: positive when the road outruns the tread, negative
 * when the wheel spins faster. Ground has to be in place before a car is left to settle.
 */
#include <array>
#include <cmath>
#include <numbers>

#include "TestCar.h"

using namespace engine;

namespace {

TEST(WheelFrictionCurveTest, RisesToThePeakAtTheExtremumThenFallsToTheAsymptote) {
  const WheelFrictionCurve curve{1.0f, 4000.0f, 3.0f, 3000.0f, 1.0f};
  struct Case {
    float slip;
    float value;
  };
  // The values are slip and force. At half the extremum slip a straight line would give 2000;
  // starting at twice that slope and levelling out at the peak gives 4000 * (2 * 0.5 - 0.25) =
  // 3000. The sign of the slip does not matter, and beyond the asymptote the force stays flat.
  const Case cases[] = {
      {0.0f, 0.0f},       {0.5f, 3000.0f},  // twice the mean slope at first
      {1.0f, 4000.0f},    {-1.0f, 4000.0f}, {2.0f, 3500.0f},  // halfway down
      {3.0f, 3000.0f},    {50.0f, 3000.0f}, {-50.0f, 3000.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(curve.evaluate(c.slip), c.value, 1e-2f) << c.slip;

  // Starting below zero lets the first sample, 0 at zero slip, pass the rising check. The samples
  // run to slip 4, past the asymptote at 3.
  float previous = -1.0f;
  for (int i = 0; i <= 80; ++i) {
    const float s = 0.05f * i;
    const float v = curve.evaluate(s);
    EXPECT_LE(v, 4000.0f + 1e-2f) << s;
    if (s <= 1.0f) {  // rising to the peak
      EXPECT_GE(v, previous) << s;
    } else {  // then only falling
      EXPECT_LE(v, previous + 1e-2f) << s;
    }
    previous = v;
  }
}

TEST(WheelFrictionCurveTest, StiffnessScalesItAndBelowTheExtremumTheTyreGripsAtThePeak) {
  WheelFrictionCurve curve{1.0f, 4000.0f, 3.0f, 3000.0f, 2.0f};
  EXPECT_NEAR(curve.evaluate(1.0f), 8000.0f, 1e-2f);
  EXPECT_NEAR(curve.evaluate(10.0f), 6000.0f, 1e-2f);
  // At zero slip evaluate gives 0 but grip gives the full peak, 4000 * 2. Past the extremum the
  // two agree.
  EXPECT_NEAR(curve.grip(0.0f), 8000.0f, 1e-2f);
  EXPECT_NEAR(curve.grip(2.0f), curve.evaluate(2.0f), 1e-2f);
  curve.stiffness = 0.0f;
  EXPECT_EQ(curve.evaluate(1.0f), 0.0f);
  // A negative stiffness has to end at zero, since a negative grip would push the car along
  // instead of holding it.
  curve.stiffness = -3.0f;
  EXPECT_EQ(curve.grip(5.0f), 0.0f);
}

struct WheelTest : PhysicsFixture {
  // A car settled at rest on flat ground.
  TestCar settledCar(const CarTuning& tuning = {}, Vec3 at = Vec3(0.0f)) {
    // Starts 5 cm above the resting height, so the suspension takes the load within the 1.5 s that
    // follow. Cars already in the world are simulated along with this one.
    TestCar car(*this, at + Vec3(0.0f, TestCar::restHeight(tuning) + 0.05f, 0.0f), Quat(1, 0, 0, 0), tuning);
    seconds(1.5f);
    return car;
  }
  // Speeds up the settled car to `speed` along its forward axis, wheels rolling with it.
  void launch(TestCar& car, float speed) {
    // This moves just the body, so the wheels still stand at first. The brake has to be off before
    // the steps, or it would keep them from spinning up.
    car.body->setVelocity(car.body->transform().forward() * speed);
    car.setBrake(0.0f);
    steps(3);  // the wheels spin up to the road
  }
};

TEST_F(WheelTest, CarRestsOnItsSuspensionAtTheTargetWithoutJitter) {
  ground();
  TestCar car = settledCar();
  const Vec3 settled = car.body->transform().position();
  EXPECT_NEAR(settled.y, TestCar::restHeight(), 2e-3f);
  float worst = 0.0f;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    // Keeping the worst step rather than an average means a single twitch fails the test.
    worst = std::max({worst, glm::length(car.body->velocity()), glm::length(car.body->angularVelocity())});
  }
  EXPECT_LT(worst, 1e-3f);
  for (WheelCollider* w : car.wheels) {
    EXPECT_TRUE(w->isGrounded());
    // 1500 kg shared by four wheels.
    EXPECT_NEAR(w->sprungMass(), 375.0f, 1.0f);
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    EXPECT_NEAR(hit.force, 375.0f * 9.81f, 40.0f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.forwardDir.z, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.sidewaysDir.x, 1.0f, 1e-4f);
    EXPECT_NE(hit.collider.get(), nullptr);
    Vec3 centre;
    Quat turn;
    w->getWorldPose(centre, turn);
    EXPECT_NEAR(centre.y, 0.35f, 3e-3f);  // one radius above the road
  }
}

TEST_F(WheelTest, ParkedCarDoesNotCreep) {
  ground();
  struct Case {
    const char* what;
    float brake;
  };
  const Case cases[] = {{"no brake", 0.0f}, {"idle brake", 1000.0f}};
  for (const Case& c : cases) {
    TestCar car = settledCar();
    car.setBrake(c.brake);
    const Vec3 start = car.body->transform().position();
    seconds(10.0f);
    EXPECT_LT(glm::length(car.body->transform().position() - start), 1e-3f) << c.what;
    // The next case puts its car on the same spot, so this one has to be gone first.
    engine.destroy(car.body->object());
    steps(1);
  }
}

TEST_F(WheelTest, AParkedCarSleepsAndTheThrottleWakesIt) {
  ground();
  TestCar car = settledCar();
  seconds(3.0f);
  EXPECT_TRUE(car.body->isSleeping());
  car.setMotor(300.0f);
  // Read before any step: setting the torque must itself wake the body.
  EXPECT_FALSE(car.body->isSleeping());
  seconds(1.0f);
  EXPECT_GT(car.forwardSpeed(), 0.5f);
}

TEST_F(WheelTest, BrakedCarStandsStillOnATenDegreeSlope) {
  ground(-10.0f);  // rises toward +z
  // Pitched like the slope, so that the wheels meet it together.
  TestCar car(*this, Vec3(0.0f, TestCar::restHeight() + 0.1f, 0.0f), quatFromEuler(Vec3(-10.0f, 0.0f, 0.0f)));
  car.setBrake(3000.0f);
  seconds(2.0f);
  // Taken after 2 s, so the drop onto the slope does not count as creep.
  const Vec3 start = car.body->transform().position();
  seconds(5.0f);
  EXPECT_LT(glm::length(car.body->transform().position() - start), 2e-3f);
  EXPECT_LT(car.speed(), 1e-3f);
  for (WheelCollider* w : car.wheels) EXPECT_EQ(w->rpm(), 0.0f);

  // Let off, it rolls back down.
  car.setBrake(0.0f);
  seconds(2.0f);
  // Rolling freely at 9.81 * sin(10°) = 1.7 m/s² covers over 3 m in 2 s, so 2 m leaves a margin.
  EXPECT_LT(car.body->transform().position().z, start.z - 2.0f);
  EXPECT_LT(car.wheels[0]->rpm(), -10.0f);
}

TEST_F(WheelTest, LockedWheelsSlideAtTheAsymptoteWhileAWeakBrakeKeepsThemTurning) {
  ground();
  TestCar locked = settledCar({}, Vec3(-5.0f, 0.0f, 0.0f));
  TestCar rolling = settledCar({}, Vec3(5.0f, 0.0f, 0.0f));
  launch(locked, 20.0f);
  launch(rolling, 20.0f);
  locked.setBrake(100000.0f);
  rolling.setBrake(500.0f);
  steps(5);
  // The cars were launched one after the other, so each is measured from its own speed once the
  // brakes have bitten.
  const float lockedStart = locked.forwardSpeed();
  const float rollingStart = rolling.forwardSpeed();
  seconds(0.5f);
  for (WheelCollider* w : locked.wheels) {
    EXPECT_EQ(w->rpm(), 0.0f);
    WheelHit hit;
    ASSERT_TRUE(w->getGroundHit(hit));
    // Measured as the step began, a step's braking (0.16 m/s) ago.
    EXPECT_NEAR(hit.forwardSlip, locked.forwardSpeed(), 0.25f);
  }
  for (WheelCollider* w : rolling.wheels) EXPECT_GT(w->rpm(), 100.0f);
  // Sliding tyres give their asymptote, 3000 N each at their share of the weight.
  EXPECT_NEAR((lockedStart - locked.forwardSpeed()) / 0.5f, 4.0f * 3000.0f / 1500.0f, 0.8f);
  // Brake torque over the radius, less what the wheels' own spin eats.
  EXPECT_NEAR((rollingStart - rolling.forwardSpeed()) / 0.5f, 4.0f * 500.0f / 0.35f / 1500.0f, 0.4f);
}

TEST_F(WheelTest, StifferTyresSlideHarder) {
  ground();
  CarTuning soft, stiff;
  soft.forward.stiffness = 0.5f;
  stiff.forward.stiffness = 1.0f;
  TestCar a = settledCar(soft, Vec3(-5.0f, 0.0f, 0.0f));
  TestCar b = settledCar(stiff, Vec3(5.0f, 0.0f, 0.0f));
  launch(a, 20.0f);
  launch(b, 20.0f);
  a.setBrake(100000.0f);
  b.setBrake(100000.0f);
  seconds(0.5f);
  const float lossA = 20.0f - a.forwardSpeed();
  const float lossB = 20.0f - b.forwardSpeed();
  // Half the stiffness halves the sliding force: about 4 m/s² against 8, so 2 m/s lost against 4
  // in half a second. Both cars are still moving fast then, so neither loss is cut short by a
  // stop.
  EXPECT_NEAR(lossB / lossA, 2.0f, 0.2f);
}

TEST_F(WheelTest, MotorTorqueAcceleratesTheCarAndTheWheelsRollWithIt) {
  ground();
  TestCar car = settledCar();
  car.setMotor(500.0f);
  seconds(2.0f);
  // 2 x 500 N·m at 0.35 m pushes 2857 N on 1500 kg plus the wheels' inertia.
  const float push = 2.0f * 500.0f / 0.35f;
  // A disc's inertia is half its mass times radius squared; divided by the radius squared again,
  // four 20 kg wheels act like 40 kg more. That gives 2857 / 1540 * 2 = 3.7 m/s.
  const float inertia = 4.0f * 0.5f * 20.0f * 0.35f * 0.35f / (0.35f * 0.35f);
  EXPECT_NEAR(car.forwardSpeed(), push / (1500.0f + inertia) * 2.0f, 0.2f);
  EXPECT_NEAR(car.body->transform().position().x, 0.0f, 0.01f);  // straight ahead
  const float rolling = car.forwardSpeed() / (2.0f * std::numbers::pi_v<float> * 0.35f) * 60.0f;
  for (WheelCollider* w : car.wheels) EXPECT_NEAR(w->rpm(), rolling, rolling * 0.03f);

  // The reversed torque first has to stop the car, then drive it backwards.
  car.setMotor(-1500.0f);
  seconds(4.0f);
  EXPECT_LT(car.forwardSpeed(), -1.0f);
  EXPECT_LT(car.wheels[0]->rpm(), 0.0f);
}

TEST_F(WheelTest, TooMuchTorqueSpinsTheWheelsPastTheirGrip) {
  ground();
  TestCar car = settledCar();
  car.setMotor(5000.0f);  // far more than 2 x 4000 N at 0.35 m
  seconds(1.0f);
  // Turns rpm into the speed of the tread in m/s.
  const float tread = car.wheels[2]->rpm() / 60.0f * 2.0f * std::numbers::pi_v<float> * 0.35f;
  EXPECT_GT(tread, car.forwardSpeed() + 3.0f);  // the driven wheels spin faster than the road
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->getGroundHit(hit));
  EXPECT_LT(hit.forwardSlip, -3.0f);
}

TEST_F(WheelTest, SteeringTurnsTheCarRight) {
  ground();
  TestCar car = settledCar();
  car.setMotor(400.0f);
  car.setSteer(20.0f);
  seconds(3.0f);
  EXPECT_GT(car.body->angularVelocity().y, 0.1f);  // yawing from +z toward +x
  EXPECT_GT(car.body->transform().position().x, 0.5f);
  Vec3 centre;
  Quat turn;
  car.wheels[0]->getWorldPose(centre, turn);
  // The wheel's pose is in world space, so the car's own yaw is taken out first. Rolling turns the
  // wheel about its axle and leaves the axle's direction alone, so what remains is the steer: 20°
  // takes +x to (0.94, 0, -0.34).
  const Vec3 heading = glm::inverse(car.body->rotation()) * (turn * kRight);
  EXPECT_NEAR(std::atan2(-heading.z, heading.x), glm::radians(20.0f), 1e-3f);  // axle turned by the steer
}

TEST_F(WheelTest, CorneringAtSpeedIsSteady) {
  ground(0.0f, 4000.0f);  // a vast slab, where Bullet's own ray test would wobble
  TestCar car(*this, Vec3(0.0f, TestCar::restHeight(), 0.0f));
  car.body->setCenterOfMass(Vec3(0.0f, 0.2f, 0.0f));
  seconds(1.0f);
  launch(car, 24.0f);
  car.setSteer(5.0f);
  // Lets the turn-in die away before sampling.
  seconds(2.0f);
  std::array<float, 4> last{};
  float lowestYaw = 1e9f, highestYaw = 0.0f, worstJump = 0.0f;
  for (int i = 0; i < 50; ++i) {
    steps(1);
    for (int w = 0; w < 4; ++w) {
      WheelHit hit;
      ASSERT_TRUE(car.wheels[w]->getGroundHit(hit)) << "wheel " << w << " step " << i;
      // The first pass has no earlier force to compare with, and dividing by the initial zero
      // would spoil the result.
      if (i > 0) worstJump = std::max(worstJump, std::abs(hit.force - last[w]) / last[w]);
      last[w] = hit.force;
      EXPECT_NEAR(std::abs(hit.forwardSlip), 0.0f, 0.05f);  // free wheels roll with the road
    }
    lowestYaw = std::min(lowestYaw, car.body->angularVelocity().y);
    highestYaw = std::max(highestYaw, car.body->angularVelocity().y);
  }
  EXPECT_LT(worstJump, 0.01f);
  EXPECT_GT(lowestYaw, 0.3f);
  EXPECT_LT(highestYaw - lowestYaw, 0.01f);
  // The outer (left) wheels carry more than the inner ones.
  EXPECT_GT(last[0], last[1] * 1.5f);
}

TEST_F(WheelTest, SprungMassFollowsTheCentreOfMass) {
  ground();
  TestCar car(*this, Vec3(0.0f, TestCar::restHeight(), 0.0f));
  car.body->setCenterOfMass(Vec3(0.0f, 0.6f, 0.7f));  // halfway to the front axle
  steps(2);
  const float front = car.wheels[0]->sprungMass() + car.wheels[1]->sprungMass();
  const float rear = car.wheels[2]->sprungMass() + car.wheels[3]->sprungMass();
  EXPECT_NEAR(front + rear, 1500.0f, 1e-2f);
  // With axles 1.4 m either side of the middle, a centre 0.7 m forward puts (0.7 + 1.4) / 2.8 =
  // 75% of the weight in front.
  EXPECT_NEAR(front, 1125.0f, 5.0f);
  EXPECT_NEAR(car.wheels[0]->sprungMass(), car.wheels[1]->sprungMass(), 1e-2f);
}

TEST_F(WheelTest, WheelsInTheAirSpinFreelyAndReportNoGround) {
  TestCar car(*this, Vec3(0.0f, 50.0f, 0.0f));
  // Kinematic, the car hangs at 50 m instead of falling, and the wheels stay clear of any ground.
  car.body->setKinematic(true);
  car.setMotor(10.0f);
  seconds(1.0f);
  for (WheelCollider* w : car.wheels) {
    EXPECT_FALSE(w->isGrounded());
    WheelHit hit;
    EXPECT_FALSE(w->getGroundHit(hit));
    Vec3 centre;
    Quat turn;
    w->getWorldPose(centre, turn);
    EXPECT_NEAR(centre.y, 50.0f + TestCar::kMountHeight - 0.2f, 1e-3f);  // fully extended
  }
  // 10 N·m on 1.225 kg·m² for 1 s, less the damping.
  const float rps = car.wheels[2]->rpm() / 60.0f * 2.0f * std::numbers::pi_v<float>;
  EXPECT_GT(rps, 7.0f);
  EXPECT_LT(rps, 10.0f / 1.225f);
  EXPECT_EQ(car.wheels[0]->rpm(), 0.0f);
}

TEST_F(WheelTest, ACarDropsOntoItsWheelsAndSettles) {
  ground();
  TestCar car(*this, Vec3(0.0f, 1.5f, 0.0f), quatFromEuler(Vec3(0.0f, 30.0f, 0.0f)));
  seconds(4.0f);
  EXPECT_NEAR(car.body->transform().position().y, TestCar::restHeight(), 3e-3f);
  EXPECT_LT(car.speed(), 1e-3f);
  // The landing must not twist the car off its heading.
  EXPECT_NEAR(car.body->transform().eulerAngles().y, 30.0f, 0.1f);
}

}  // namespace
