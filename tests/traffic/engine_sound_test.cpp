// The engine note of an AI car.
#include "TrafficFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/traffic/VehicleEngineSound.h"

namespace {

using game::VehicleEngineSound;

// Builds cars whose engine sound can be tested by setting the body's velocity directly, without
// wheels or a road taking part.
struct EngineSoundTest : TrafficFixture {
  // A car held in the air without gravity, so that its speed is whatever the test gives it.
  engine::SceneObject& floatingCar(bool soundEnabled = true) {
    return build([&](engine::Scene& s) -> engine::SceneObject& {
      auto& o = s.createObject("Car");
      content::buildCivilianCar(o, {});
      o.transform().setPosition({0, 50, 0});
      o.getComponent<engine::Rigidbody>()->setUseGravity(false);
      // Set while the car is being built, so a sound meant to start silent is already disabled at
      // the first step.
      o.addComponent<VehicleEngineSound>().setEnabled(soundEnabled);
      return o;
    });
  }
  static VehicleEngineSound& sound(engine::SceneObject& car) { return *car.getComponent<VehicleEngineSound>(); }
};

TEST_F(EngineSoundTest, LoopsTheEngineClipAsA3DSound) {
  auto& car = floatingCar();
  // The source is fetched after a step, once the component has had time to set it up.
  step();
  engine::AudioSource* source = sound(car).source();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->name(), "engine_low");
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->spatialBlend(), 1);
  EXPECT_EQ(source->maxDistance(), 60);
  EXPECT_EQ(source->outputGroup(), "Vfx");
}

TEST_F(EngineSoundTest, AnUnknownClipFallsBackToTheIdleLayer) {
  auto& car = build([&](engine::Scene& s) -> engine::SceneObject& {
    auto& o = s.createObject("Car");
    content::buildCivilianCar(o, {});
    // Named inside the builder, before the first step, so that the fallback is met when the sound
    // starts and not through a later change.
    o.addComponent<VehicleEngineSound>().clipName = "no_such_clip";
    return o;
  });
  step();
  ASSERT_TRUE(sound(car).source()->clip());
  EXPECT_EQ(sound(car).source()->clip()->name(), "engine_idle");
}

TEST_F(EngineSoundTest, PitchAndVolumeRiseWithTheCarsSpeed) {
  auto& car = floatingCar();
  const VehicleEngineSound& s = sound(car);
  struct Case {
    float speedUnits;
    // Pitch rises in a straight line from 0 to 120 speed units, so 60 gives the midpoint; 250
    // shows that it stays at the top beyond that.
    float pitch;
  } cases[] = {{0, s.idlePitch},
               {60, (s.idlePitch + s.topPitch) / 2},
               {120, s.topPitch},
               {250, s.topPitch}};
  float lastVolume = 0;
  for (const Case& c : cases) {
    // The body takes metres per second, so the speed units are converted back.
    rigidbody(car).setVelocity({0, 0, c.speedUnits / game::kSpeedUnitsPerMetrePerSecond});
    step();
    EXPECT_NEAR(s.source()->pitch(), c.pitch, 0.02f) << c.speedUnits;
    // Volume only has to keep from falling between cases, as 120 and 250 may both reach the top;
    // its final value is checked after the loop.
    EXPECT_GE(s.source()->volume(), lastVolume) << c.speedUnits;
    lastVolume = s.source()->volume();
  }
  EXPECT_NEAR(lastVolume, s.topVolume, 0.01f);
}

TEST_F(EngineSoundTest, SilentWhileDisabledOrItsCarIsSwitchedOff) {
  auto& car = floatingCar(false);
  step();
  // This pointer is kept to the end, so the test also relies on the same source being reused
  // through the switching.
  engine::AudioSource* source = sound(car).source();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->isPlaying()) << "a mission car's engine starts silent";
  sound(car).setEnabled(true);
  step();
  EXPECT_TRUE(source->isPlaying());
  sound(car).setEnabled(false);
  step();
  EXPECT_FALSE(source->isPlaying());
  // Enabled again first, so that the silence checked next can only come from the inactive car.
  sound(car).setEnabled(true);
  car.setActive(false);
  step();
  EXPECT_FALSE(source->isPlaying());
  // The sound has to resume from reactivating the car alone, with no further call on the
  // component.
  car.setActive(true);
  step();
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
