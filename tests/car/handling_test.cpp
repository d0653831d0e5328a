// What the player feels at the wheel of every car in the garage: corners taken on arcade grip,
// a hand-brake turn that steps the rear out and catches it, drive that stops with the pedal, a
// brisk launch, a slow reverse and a gearbox whose gear suits the speed.
#include <cmath>
#include <iostream>
#include <ostream>

#include "CarFixture.h"
#include "content/car/ChaseCamera.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/CarCatalogue.h"
#include "content/city/DataFiles.h"
#include "game/car/VehicleCamera.h"

namespace {

using engine::Key;
using engine::Vec3;
using game::VehicleControl;

constexpr float kMetresPerSecond = 1 / game::kSpeedUnitsPerMetrePerSecond;  // of a speed unit

struct HandlingTest : CarFixture, ::testing::WithParamInterface<int> {
  VehicleControl* car = nullptr;
  std::string name;

  void SetUp() override {
    CarFixture::SetUp();
    ground("street", {400, 1, 1600});
    const content::CarCatalogue catalogue = content::CarCatalogue::load(content::dataFile("cars.json"));
    const content::CatalogueCar entry = content::catalogueCarAt(catalogue, GetParam());
    name = entry.name;
    car = build([&](engine::Scene& s) -> VehicleControl* {
      auto& model = content::buildCatalogueCar(s, entry);
      model.setTag("Player");
      model.transform().setPosition({0, 0.05f, -700});
      auto* control = model.getComponent<VehicleControl>();
      control->activeControl = true;
      return control;
    });
    build([](engine::Scene& s) -> game::VehicleCamera& { return content::buildChaseCamera(s); });
    seconds(1.2);  // settled on its springs; the camera has found the car
  }

  // The keys a player holds.
  void hold(Key key, bool down = true) { input.setKey(key, down); }

  float heading() const {
    const Vec3 f = car->transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
  }
  // Degrees turned since `from`, the short way round, positive to the right.
  float turnedFrom(float from) const { return engine::deltaAngle(from, heading()); }
  // Angle between where the car points and where it goes, degrees.
  float driftAngle() const {
    Vec3 v = car->myRigidbody->velocity();
    v.y = 0;
    if (glm::length(v) < 1) return 0;
    const Vec3 f = car->transform().forward();
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(v), glm::normalize(Vec3(f.x, 0, f.z))), -1.0f, 1.0f)));
  }
  void release() {
    for (Key k : {Key::Up, Key::Down, Key::Left, Key::Right, Key::Space}) hold(k, false);
  }
  // Full throttle in a straight line up to `speed`, then every key let go.
  void reach(float speed) {
    hold(Key::Up);
    for (int i = 0; i < 1000 && car->speed < speed; ++i) step();
    release();
  }
  int steps(double s) const { return static_cast<int>(s / kStep + 0.5); }
};

std::string carName(const ::testing::TestParamInfo<int>& info) { return "Car" + std::to_string(info.param); }

// Full lock with the throttle let go, from town speed: the car goes round a tight corner. The
// radius is that of the path once the wheel is in, over the next 60 degrees.
TEST_P(HandlingTest, FullLockFromFortyTakesATownCorner) {
  reach(40);
  const float start = heading();
  hold(Key::Right);
  float path = 0, widestG = 0;
  Vec3 last = car->transform().position();
  float entered = -1;  // heading change where the measured arc starts
  const float arc = 60;
  int n = 0;
  for (; n < steps(3) && std::abs(turnedFrom(start)) < 10 + arc; ++n) {
    const Vec3 before = car->myRigidbody->velocity();
    step();
    const Vec3 at = car->transform().position();
    if (entered >= 0) path += glm::distance(at, last);
    if (entered < 0 && std::abs(turnedFrom(start)) >= 10) entered = std::abs(turnedFrom(start));
    last = at;
    const Vec3 v = car->myRigidbody->velocity();
    const Vec3 across = glm::cross(Vec3(0, 1, 0), glm::normalize(Vec3(v.x, 0, v.z)));
    widestG = std::max(widestG, std::abs(glm::dot((v - before) / float(kStep), across)) / 9.81f);
  }
  const float turned = std::abs(turnedFrom(start));
  const float radius = path / glm::radians(std::max(turned - entered, 1.0f));
  std::cout << name << ": full lock from 40 turned " << turned << " deg in " << n * kStep << " s, radius " << radius
            << " m, widest " << widestG << " g, speed left " << car->speed << "\n";
  EXPECT_GE(turned, 10 + arc - 1) << "the car should come round";
  EXPECT_LT(radius, 16) << "about 15 m or less";
  EXPECT_GT(widestG, 1.0f) << "arcade grip";
  EXPECT_LT(widestG, 1.8f);
  EXPECT_GT(car->transform().up().y, 0.9f);
}

// Hand brake and full steering from 50: the rear steps out, the car comes round about a
// quarter turn in a second and a half, and once the hand brake is let go it drives on.
TEST_P(HandlingTest, HandBrakeTurnStepsTheRearOutAndCatchesIt) {
  reach(50);
  const float start = heading();
  hold(Key::Space);
  hold(Key::Right);
  float widestDrift = 0;
  for (int i = 0; i < steps(1.5); ++i) {
    step();
    widestDrift = std::max(widestDrift, driftAngle());
  }
  const float turned = std::abs(turnedFrom(start));
  release();
  hold(Key::Up);
  const float caughtAt = heading();
  step(steps(1.5));
  const float after = std::abs(engine::deltaAngle(caughtAt, heading()));
  std::cout << name << ": hand brake from 50 turned " << turned << " deg in 1.5 s, widest drift " << widestDrift
            << " deg, turned " << after << " deg more once let go\n";
  EXPECT_GT(turned, 70);
  EXPECT_LT(turned, 130) << "spun";
  EXPECT_GT(widestDrift, 15) << "the rear should step out";
  EXPECT_LT(after, 25) << "the car should be caught once the hand brake is let go";
  EXPECT_GT(car->transform().up().y, 0.9f);
}

// Both brakes and full steering from 50: the car stops without spinning round.
TEST_P(HandlingTest, HandBrakeWithTheBrakeDoesNotSpin) {
  reach(50);
  const float start = heading();
  hold(Key::Space);
  hold(Key::Down);
  hold(Key::Right);
  float widest = 0;
  for (int i = 0; i < steps(3); ++i) {
    step();
    widest = std::max(widest, std::abs(turnedFrom(start)));
  }
  std::cout << name << ": both brakes from 50 turned at most " << widest << " deg, speed left " << car->speed << "\n";
  EXPECT_LT(widest, 135) << "spun";
  EXPECT_LT(car->speed, 5);
}

// Letting go of the throttle at speed: the car pulls no further.
TEST_P(HandlingTest, LettingGoOfTheThrottleCutsTheDrive) {
  reach(60);
  hold(Key::Up);
  step(steps(1));
  hold(Key::Up, false);
  const float released = car->speed;
  float fastest = released;
  int lastRise = 0;
  for (int i = 1; i <= 30; ++i) {
    step();
    if (car->speed > fastest + 0.01f) lastRise = i;
    fastest = std::max(fastest, car->speed);
  }
  std::cout << name << ": after letting go at " << released << " the speed rose for " << lastRise << " steps, by "
            << fastest - released << "\n";
  // The frame the key goes up in has already driven; the next may still carry it to the road.
  EXPECT_LE(lastRise, 2);
  EXPECT_LT(fastest - released, 1.5f);
}

// Full throttle from rest: brisk, not a catapult.
TEST_P(HandlingTest, LaunchesBriskly) {
  hold(Key::Up);
  double to20 = -1, to50 = -1;
  for (int i = 0; i < steps(8) && to50 < 0; ++i) {
    step();
    if (to20 < 0 && car->speed >= 20) to20 = (i + 1) * kStep;
    if (to50 < 0 && car->speed >= 50) to50 = (i + 1) * kStep;
  }
  std::cout << name << ": 0-20 in " << to20 << " s, 0-50 in " << to50 << " s\n";
  EXPECT_GT(to50, 1.4);
  EXPECT_LT(to50, 2.8);
  EXPECT_GT(to20, 0.5);
}

// The back pedal held from rest: reverse tops out near 30.
TEST_P(HandlingTest, ReverseTopsOutNearThirty) {
  hold(Key::Down);
  float fastest = 0;
  for (int i = 0; i < steps(6); ++i) {
    step();
    fastest = std::max(fastest, car->speed);
  }
  std::cout << name << ": reverse tops out at " << fastest << "\n";
  EXPECT_GT(fastest, 22);
  EXPECT_LT(fastest, 36);
  EXPECT_LT(glm::dot(car->myRigidbody->velocity(), car->transform().forward()), 0) << "backwards";
}

// Full throttle from rest to 150: every gear is taken at a speed that suits it.
TEST_P(HandlingTest, AutomaticGearSuitsTheSpeed) {
  const game::CarSetting& s = car->carSetting;
  const float wheelRadius = car->wheels[0].collider->radius();
  hold(Key::Up);
  std::string gears;
  int worst = 0;
  float worstSpeed = 0;
  float lowestRpm = 1e9f;
  for (int i = 0; i < steps(20) && car->speed < 150; ++i) {
    step();
    if (gears.empty() || gears.back() - '0' != car->currentGear) gears += std::to_string(car->currentGear);
    // The engine speed the road turns it at, in this gear.
    const float wheelRpm = car->speed * kMetresPerSecond / (2 * 3.14159265f * wheelRadius) * 60;
    const float roadRpm = wheelRpm * std::abs(car->gearRatio());
    if (car->currentGear >= 2) lowestRpm = std::min(lowestRpm, roadRpm);
    if (car->speed > 8 && car->speed < 30 && car->currentGear > worst) {
      worst = car->currentGear;
      worstSpeed = car->speed;
    }
  }
  std::cout << name << ": gears " << gears << ", highest gear below 30: " << worst << " (at " << worstSpeed
            << "), lowest engine speed from second gear: " << lowestRpm << "\n";
  EXPECT_LE(worst, 1) << "a gear too high for speed " << worstSpeed;
  EXPECT_GT(lowestRpm, s.shiftDownRPM * 0.6f) << "a gear too long for its speed";
  EXPECT_EQ(gears.substr(0, 3), "012");
}

INSTANTIATE_TEST_SUITE_P(Garage, HandlingTest, ::testing::Range(0, 6), carName);

}  // namespace
