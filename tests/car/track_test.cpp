// The test track as `patrol --scene track` starts it, and the patrol car's driving figures on it.
#include <iostream>

#include "CarFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/car/VehicleCamera.h"
#include "game/car/WallClipDetect.h"

namespace {

using game::VehicleControl;

// Each test gets its own loaded track and finds `car` pointing at the controller of the object
// tagged Player. SetUp registers the scenes before it looks up "track", because the result of
// indexOf is dereferenced straight away. A failed ASSERT here leaves SetUp early, and the test
// body is then skipped, so it does not run with a null `car`.
struct TrackTest : CarFixture {
  VehicleControl* car = nullptr;
  void SetUp() override {
    CarFixture::SetUp();
    content::registerScenes(engine);
    engine.scenes().loadScene(*engine.scenes().indexOf("track"));
    step(2);
    engine::SceneObject* player = engine.scenes().findWithTag("Player");
    ASSERT_NE(player, nullptr);
    car = player->getComponent<VehicleControl>();
    ASSERT_NE(car, nullptr);
    step(25);  // settled on its springs
  }
  // The y part of the up vector is the cosine of the lean, so 0.9 allows about 26 degrees from the
  // vertical, whichever way the car tips.
  bool upright() const { return car->transform().up().y > 0.9f; }
};

TEST_F(TrackTest, HasTheCarTheCameraRigAndTheSurfaces) {
  EXPECT_TRUE(car->activeControl);
  EXPECT_EQ(car->controlMode, game::ControlMode::touch);
  EXPECT_TRUE(car->speedtext);
  engine::SceneObject* rig = engine.scenes().find("MainCamera");
  ASSERT_NE(rig, nullptr);
  EXPECT_NE(rig->getComponent<game::VehicleCamera>(), nullptr);
  EXPECT_NE(rig->getComponent<game::WallClipDetect>(), nullptr);
  EXPECT_NE(rig->getComponentInChildren<engine::Camera>(), nullptr);
  EXPECT_NE(rig->getComponentInChildren<engine::AudioListener>(), nullptr);
  EXPECT_NE(engine.scenes().find("CarControllerCanvas"), nullptr);
  // The wall has to carry the layer constant that WallClipDetect itself declares, so that scene
  // and component agree on one value.
  EXPECT_EQ(engine.scenes().find("Wall")->layer(), game::WallClipDetect::kWallLayer);
  EXPECT_EQ(engine.scenes().find("DirtPatch")->tag(), "dirt");
  EXPECT_TRUE(engine.scenes().findWithTag("street"));
  EXPECT_NE(engine.scenes().find("Ramp"), nullptr);
}

TEST_F(TrackTest, PatrolCarAcceleratesShiftsUpTopsOutAndBrakes) {
  car->accelFwd = 1;
  const double start = now();
  // Stays at -1 if the car does not reach 100, and the lower bound of 1.5 below then fails the
  // test.
  double zeroTo100 = -1;
  float top = 0;
  std::string gears = std::to_string(car->currentGear);
  int lastGear = car->currentGear;
  bool stayedUpright = true;
  while (now() - start < 15) {
    step();
    top = std::max(top, car->speed);
    if (zeroTo100 < 0 && car->speed >= 100) zeroTo100 = now() - start;
    // lastGear is updated inside the append, so one change adds one entry: "0" becomes "0 1". A
    // shift down would be written too and would break the exact match below.
    if (car->currentGear != lastGear) gears.append(" ").append(std::to_string(lastGear = car->currentGear));
    stayedUpright = stayedUpright && upright();
  }

  car->accelFwd = 0;
  car->accelBack = -1;
  while (car->speed > 100) step();
  // Taken at the first step at or below 100, so the distance leaves out the slowing down from top
  // speed.
  const engine::Vec3 from = car->transform().position();
  // The time limit keeps a car that does not slow to 1 from hanging the test.
  const double brakeStart = now();
  while (car->speed > 1 && now() - brakeStart < 20) step();
  const float stoppingDistance = glm::distance(car->transform().position(), from);
  stayedUpright = stayedUpright && upright();

  std::cout << "patrol car: 0-100 in " << zeroTo100 << " s, top speed " << top << ", gears " << gears
            << ", stopping distance from 100 " << stoppingDistance << " m\n";
  RecordProperty("zeroTo100", std::to_string(zeroTo100));
  RecordProperty("topSpeed", std::to_string(top));
  RecordProperty("gears", gears);
  RecordProperty("stoppingDistance", std::to_string(stoppingDistance));
  EXPECT_GT(zeroTo100, 1.5);
  EXPECT_LT(zeroTo100, 6);
  EXPECT_GT(top, 180);
  EXPECT_LE(top, 225);
  EXPECT_EQ(gears, "0 1 2 3 4 5");
  EXPECT_LT(stoppingDistance, 90);
  EXPECT_TRUE(stayedUpright);
}

TEST_F(TrackTest, FullLockAtSpeedTurnsWithoutRollingOver) {
  car->accelFwd = 1;
  while (car->speed < 90) step();
  car->accelFwd = 0.4f;
  car->steerAmount = 1;
  const float yaw = car->transform().eulerAngles().y;
  // No unit vector has a y above 1, so the first step's reading can replace this start value.
  float lowest = 1;
  for (int i = 0; i < 200; ++i) {
    step();
    lowest = std::min(lowest, car->transform().up().y);
  }
  EXPECT_GT(lowest, 0.9f);
  // The absolute value accepts a turn to either side, and just the heading after the last step
  // counts.
  EXPECT_GT(std::abs(engine::deltaAngle(yaw, car->transform().eulerAngles().y)), 30) << "it does turn";
}

TEST_F(TrackTest, HandBrakeTurnAtSpeedTurnsTheCarOnItsWheelsWithoutSpinning) {
  car->accelFwd = 1;
  while (car->speed < 80) step();
  car->accelFwd = 0;
  car->brake = true;
  car->steerAmount = 0.5f;
  const float yaw = car->transform().eulerAngles().y;
  // `turned` keeps the largest change of heading met on the way, so a swing that partly comes back
  // still counts in full.
  float lowest = 1, turned = 0;
  for (int i = 0; i < 200; ++i) {
    step();
    lowest = std::min(lowest, car->transform().up().y);
    turned = std::max(turned, std::abs(engine::deltaAngle(yaw, car->transform().eulerAngles().y)));
  }
  EXPECT_GT(lowest, 0.9f);
  EXPECT_GT(turned, 45) << "the rear steps out and the car turns";
  EXPECT_LT(turned, 180) << "spun round";
  EXPECT_LT(car->speed, 50) << "the back wheels brake it";
}

TEST_F(TrackTest, EngineSoundIdlesAtRestAndRevsUnderThrottle) {
  const game::CarSounds& sounds = car->carSounds;
  step(50);
  EXPECT_GT(sounds.IdleEngine->volume(), 0.7f);
  EXPECT_LT(sounds.HighEngine->volume(), 0.1f);
  EXPECT_TRUE(sounds.IdleEngine->isPlaying());

  car->accelFwd = 1;
  float highest = 1;
  bool fadedAfterAShift = false;
  int gear = car->currentGear;
  // This compares the clock itself and not the time since the throttle opened, so the settling
  // steps before it use up part of the six seconds.
  while (now() < 6) {
    step();
    highest = std::max(highest, sounds.HighEngine->pitch());
    // The change into first gear is left out. For later ones the volume is read at the change and
    // again five steps on, and one drop is enough.
    if (car->currentGear > 1 && car->currentGear != gear) {
      // The high layer gives way for the steps after each change.
      const float before = sounds.HighEngine->volume();
      step(5);
      fadedAfterAShift = fadedAfterAShift || sounds.HighEngine->volume() < before;
    }
    // Read after the five extra steps, so a gear change during them becomes the new base and is
    // not sampled by itself.
    gear = car->currentGear;
  }
  EXPECT_GT(highest, 2.0f) << "the engine revs up to its shift point";
  EXPECT_GT(sounds.HighEngine->volume(), 0.5f);
  EXPECT_LT(sounds.IdleEngine->volume(), 0.2f) << "the idle layer falls silent as the pitch passes 1.8";
  EXPECT_TRUE(fadedAfterAShift);
}

}  // namespace
