/*
 * Checks what can be seen and heard of the car: lamps, wheel particles and their sounds, wheel
 * models, engine sound layers and boost flames. Tests that depend on ground contact drive the full
 * police car over a tagged ground, whose tag selects the surface effects. The others use a
 * floating car with bare effect objects, where the test writes speed, gear or engine reading by
 * hand and then runs a step. The controller moves most values a little per step, so the expected
 * numbers hold for an exact number of steps.
 */
#include "CarFixture.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace {

using engine::AudioSource;
using engine::Light;
using engine::ParticleSystem;
using game::VehicleControl;

struct EffectsTest : CarFixture {
  static AudioSource& sound(engine::SceneObject& o) { return *o.getComponent<AudioSource>(); }
  static ParticleSystem& particles(engine::SceneObject& o) { return *o.getComponent<ParticleSystem>(); }

  // A floating car with its own engine sound layers, brake and reverse lights and boost flames.
  VehicleControl& floatingCarWithEffects(bool wheels) {
    // The wiring runs inside the build batch, before the controller's creation hook, so the hook
    // finds its sounds, lamps and flames in place. Without wheel models the per-wheel work drops
    // out, which keeps the engine reading free of wheel input.
    return floatingCar([&](VehicleControl& v) {
      if (wheels) wheelModels(v);
      auto source = [&](const char* name) {
        auto& s = v.object().createChild(name).addComponent<AudioSource>();
        s.setClip(audio.clips().get("engine_idle"));
        s.setLoop(true);
        return engine::Ref<AudioSource>(s);
      };
      // The order matters, as the members are filled by position: idle, low and high engine
      // layers, then boost, then gear change.
      v.carSounds = {source("Idle"), source("Low"), source("High"), source("Nitro"), source("Gear")};
      // The boost sound starts silent and stopped, so a later isPlaying() can only be the
      // controller's doing. The zero intensities and emission rates below serve the same end.
      v.carSounds.nitro->setPlayOnAwake(false);
      v.carSounds.nitro->setVolume(0);
      auto light = [&](const char* name) {
        auto& l = v.object().createChild(name).addComponent<Light>();
        l.intensity = 0;
        return engine::Ref<Light>(l);
      };
      v.carLights.brakeLights = {light("Brake")};
      v.carLights.reverseLights = {light("Reverse")};
      auto flame = [&](const char* name) {
        auto& p = v.object().createChild(name).addComponent<ParticleSystem>();
        p.emissionRate = 0;
        return engine::Ref<ParticleSystem>(p);
      };
      v.carParticles.shiftParticle1 = flame("Flame1");
      v.carParticles.shiftParticle2 = flame("Flame2");
    });
  }
};

TEST_F(EffectsTest, LampsRampHalfAUnitPerStepAndAreOnExactlyWhileLit) {
  auto& car = floatingCarWithEffects(false);
  Light& brake = *car.carLights.brakeLights[0];
  brake.intensity = 3;
  for (int i = 1; i <= 10; ++i) {
    setSpeed(car, 0);  // standing: the brake lights target 8
    step();
    // From 3 the lamp gains 0.5 a step and reaches 8 on the tenth, so the loop covers the whole
    // ramp up to its target.
    EXPECT_FLOAT_EQ(brake.intensity, std::min(8.0f, 3 + 0.5f * float(i)));
    EXPECT_TRUE(brake.enabled());
  }
  // 0.4 is less than one ramp step, so the lamp has to land on exactly 0 and not go negative.
  // Reaching 0 also switches the light component off.
  brake.intensity = 0.4f;
  setSpeed(car, 20);  // rolling, no pedal: target 0
  step();
  EXPECT_EQ(brake.intensity, 0);
  EXPECT_FALSE(brake.enabled());
}

TEST_F(EffectsTest, ReverseLampsLightInReverseOrManualNeutralAboveTwo) {
  struct Case {
    bool automatic;
    int gear;
    bool neutral;
    float speed;
    bool lit;
  };
  // Gear 0 stands for both reverse and manual neutral, and lights the lamps in both cases at speed
  // 10. The same gear at 1.5 stays dark because it is under the threshold of 2, and gear 2 stays
  // dark at any rate of the cases here.
  const Case cases[] = {{false, 0, true, 10, true}, {true, 0, false, 10, true}, {true, 0, false, 1.5f, false},
                        {true, 2, false, 10, false}};
  for (const Case& c : cases) {
    auto& car = floatingCarWithEffects(false);
    car.carSetting.automaticGear = c.automatic;
    car.currentGear = c.gear;
    car.NeutralGear = c.neutral;
    setSpeed(car, c.speed);
    step();
    const Light& reverse = *car.carLights.reverseLights[0];
    EXPECT_EQ(reverse.intensity > 0, c.lit) << c.gear << " " << c.neutral << " " << c.speed;
    EXPECT_EQ(reverse.enabled(), c.lit);
    // Each case builds its own car, so the old one is removed and a step is run before the next is
    // made.
    engine.destroy(car.object());
    step();
  }
}

TEST_F(EffectsTest, WheelParticleObjectsAreMadeAtTheFirstGroundContact) {
  ground();
  auto& car = policeCar({0, 2.5f, 0});
  step(3);
  for (auto& p : car.Particle) EXPECT_FALSE(p) << "no particle object while the wheel is in the air";
  // Waits at most 2 s for the first wheel to touch down. The extra step after the loop gives the
  // controller a full update in which to see the contact and make the objects.
  for (int i = 0; i < 100 && !wheel(car, 0).isGrounded(); ++i) step();
  step();
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(car.Particle[i]) << i;
    engine::SceneObject& p = *car.Particle[i];
    EXPECT_EQ(p.name(), "WheelParticle");
    EXPECT_EQ(p.transform().parent(), &car.object());
    ASSERT_NE(p.getComponent<ParticleSystem>(), nullptr);
    const AudioSource& s = sound(p);
    EXPECT_FLOAT_EQ(s.maxDistance(), 50);
    EXPECT_FLOAT_EQ(s.spatialBlend(), 1);
    EXPECT_FLOAT_EQ(s.dopplerLevel(), 5);
  }
}

TEST_F(EffectsTest, HandBrakeAtSpeedSkidsTheBackWheelsAndRetunesTheFrontOnes) {
  ground();
  auto& car = policeCar();
  step(25);
  car.accelFwd = 1;
  while (car.speed < 20) step();
  car.accelFwd = 0;
  step(3);
  // The front wheels must be quiet before the hand brake goes on; otherwise the later check that
  // their emission is unchanged would prove nothing.
  for (int i = 0; i < 2; ++i) ASSERT_FALSE(particles(*car.Particle[i]).emissionEnabled);
  const float frontVolume = sound(*car.Particle[0]).volume();

  // Wheels 2 and 3 are the back pair and get the full skid: emission, volume and clip. Wheels 0
  // and 1 only have their clip and colour swapped, while volume and emission stay as they were.
  car.brake = true;
  step();
  const engine::ClipPtr skid = car.carSetting.hitGround[0].brakeSound;
  for (int i = 2; i < 4; ++i) {
    engine::SceneObject& p = *car.Particle[i];
    EXPECT_TRUE(particles(p).emissionEnabled) << i;
    EXPECT_FLOAT_EQ(sound(p).volume(), 1) << "full volume";
    EXPECT_EQ(sound(p).clip(), skid);
    EXPECT_TRUE(sound(p).isPlaying());
  }
  engine::SceneObject& front = *car.Particle[0];
  EXPECT_EQ(sound(front).clip(), skid) << "front wheels take the skid clip";
  EXPECT_EQ(particles(front).startColor, car.carSetting.hitGround[0].brakeColor);
  EXPECT_FALSE(particles(front).emissionEnabled) << "but their emission is unchanged";
  EXPECT_FLOAT_EQ(sound(front).volume(), frontVolume);
}

TEST_F(EffectsTest, DirtSurfaceRaisesDustAndItsRollingSound) {
  ground("dirt");
  auto& car = policeCar();
  step(25);
  car.accelFwd = 1;
  while (car.speed < 15) step();
  // Light throttle keeps the wheels rolling without braking, so the dust and the half volume come
  // from the surface and not from a skid.
  car.accelFwd = 0.3f;
  step(5);
  const game::HitGround& dirt = car.carSetting.hitGround[1];
  ASSERT_EQ(dirt.tag, "dirt");
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& p = *car.Particle[i];
    EXPECT_TRUE(particles(p).emissionEnabled) << i;
    EXPECT_FLOAT_EQ(sound(p).volume(), 0.5f);
    EXPECT_TRUE(sound(p).isPlaying());
    EXPECT_EQ(particles(p).startColor, dirt.brakeColor);
  }
}

TEST_F(EffectsTest, AirborneWheelsHangAtFullDropAndStopTheirParticles) {
  ground();
  auto& car = policeCar();
  step(40);
  ASSERT_TRUE(car.Particle[0]);
  // Forced on by hand, so that finding it off later shows the controller cleared it in the air.
  particles(*car.Particle[0]).emissionEnabled = true;
  // At 6 m/s, four steps lift the body by just under 0.48 m, enough to take the wheels off the
  // ground.
  body(car).setVelocity({0, 6, 0});  // a jump
  step(4);
  ASSERT_FALSE(wheel(car, 0).isGrounded());
  EXPECT_FALSE(particles(*car.Particle[0]).emissionEnabled);
  const game::WheelComponent& w = car.wheels[0];
  EXPECT_NEAR(w.wheel->transform().localPosition().y, w.startPos.y - car.carWheels.setting.Distance, 1e-5f);
}

TEST_F(EffectsTest, WheelModelsSpinSteerAndSitOnTheGround) {
  ground();
  auto& car = policeCar();
  step(25);
  car.steerAmount = 1;
  car.accelFwd = 1;
  step(30);
  for (const game::WheelComponent& w : car.wheels) {
    EXPECT_GE(w.rotation, 0);
    EXPECT_LT(w.rotation, 360);
    // The model's centre sits one radius above the ground (which is at 0), within the travel.
    const float y = w.wheel->transform().position().y;
    // World height can be compared with the radius directly because the ground's top is at y = 0.
    // The local height has its own upper bound, pos_y, which the suspension must not exceed.
    EXPECT_NEAR(y, car.carWheels.setting.Radius, 0.03f);
    EXPECT_LE(w.wheel->transform().localPosition().y, w.pos_y + 1e-5f);
  }
  const game::WheelComponent& front = car.wheels[0];
  EXPECT_GT(front.rotation2, 1) << "the steered model follows the collider's angle";
  EXPECT_NEAR(front.rotation2, wheel(car, 0).steerAngle(), 3);
}

TEST_F(EffectsTest, EnginePitchPicksTheLayerBlend) {
  // Without wheels the engine reading decays by 5 % a step, so each case sets it so that
  // the step computes the wanted reading.
  struct Case {
    const char* name;
    float motorRPM;  // after the step
    float shiftTime;
    float accel;
    float pitchDelay;
    float idle, low, high;  // volume targets blended from 0.5
    float idleRate, lowRate, highRate;
    bool pitchSet;
  };
  const float span = 2000;  // shiftUpRPM - idleRPM
  // Pitch is (rpm - 500) / 2000 + 1.2, held to at least 1: 1500 gives 1.7 and 0 gives 1. The idle
  // layer aims for 1.8 minus that. Throttle, or a pitch above the stored PitchDelay, counts as
  // revving up and favours the high layer; a running shiftTime overrides both and favours the low
  // one. The layer that fades out moves at 0.2, the other at 0.1. Revving up from 0.5, low drops
  // to 0.4 and high rises to 0.55.
  const Case cases[] = {
      {"below the floor", 0, 0, 0, 0, 1, 0.5f, 0, 0.1f, 0.1f, 0.1f, false},
      {"at idle, throttle", 500, 0, 1, 5, 1.8f - 1.2f, 0, 1, 0.1f, 0.2f, 0.1f, true},
      {"revving up", 1500, 0, 0, 1, 1.8f - 1.7f, 0, 1, 0.1f, 0.2f, 0.1f, true},
      {"just shifted", 1500, 1.5f, 1, 1, 1.8f - 1.7f, 0.5f, 0, 0.1f, 0.1f, 0.2f, true},
      {"revving down", 1500, 0, 0, 9, 1.8f - 1.7f, 0.5f, 0, 0.1f, 0.1f, 0.2f, true},
  };
  for (const Case& c : cases) {
    auto& car = floatingCarWithEffects(false);
    car.carSetting.automaticGear = false;  // in first gear: no shifts, no reverse latch
    car.currentGear = 1;
    car.NeutralGear = false;
    // This step lets the controller start up and do its first blend, so the volumes and pitches
    // set next are the true starting point.
    step();
    for (auto* s : {&car.carSounds.IdleEngine, &car.carSounds.LowEngine, &car.carSounds.HighEngine}) {
      (*s)->setVolume(0.5f);
      (*s)->setPitch(0.7f);
    }
    // The step takes off 5 %, so 1500 / 0.95, about 1579, is set to arrive at 1500.
    car.motorRPM = c.motorRPM / 0.95f;
    car.shiftTime = c.shiftTime;
    car.accelFwd = c.accel;
    car.PitchDelay = c.pitchDelay;
    step();
    const float pitch = std::clamp((c.motorRPM - 500) / span + 1.2f, 1.0f, 10.0f);
    EXPECT_NEAR(car.Pitch, pitch, 1e-4f) << c.name;
    auto blended = [](float target, float rate) { return std::clamp(0.5f + (target - 0.5f) * rate, 0.0f, 1.0f); };
    EXPECT_NEAR(car.carSounds.IdleEngine->volume(), blended(c.idle, c.idleRate), 1e-4f) << c.name;
    EXPECT_NEAR(car.carSounds.LowEngine->volume(), blended(c.low, c.lowRate), 1e-4f) << c.name;
    EXPECT_NEAR(car.carSounds.HighEngine->volume(), blended(c.high, c.highRate), 1e-4f) << c.name;
    // The sources play at no more than 3 even though the computed pitch may go to 10. At the
    // floor, pitch and PitchDelay are left alone, so the 0.7 set above remains.
    const float shownPitch = c.pitchSet ? std::min(pitch, 3.0f) : 0.7f;
    EXPECT_NEAR(car.carSounds.HighEngine->pitch(), shownPitch, 1e-4f) << c.name;
    EXPECT_NEAR(car.carSounds.LowEngine->pitch(), shownPitch, 1e-4f) << c.name;
    EXPECT_NEAR(car.PitchDelay, c.pitchSet ? pitch : c.pitchDelay, 1e-4f) << c.name;
    engine.destroy(car.object());
    step();
  }
}

TEST_F(EffectsTest, BoostPlaysItsSoundAndLightsTheFlamesThenFadesThemOut) {
  auto& car = floatingCarWithEffects(true);
  car.carSetting.automaticGear = false;
  car.NeutralGear = false;
  car.currentGear = 3;
  car.shift = true;
  for (int i = 0; i < 10; ++i) {
    // Speed is restored before each step so that the boost's speed condition keeps holding.
    setSpeed(car, 60);
    step();
  }
  AudioSource& nitro = *car.carSounds.nitro;
  EXPECT_TRUE(nitro.isPlaying());
  EXPECT_GT(nitro.volume(), 0.9f);
  EXPECT_GT(car.carParticles.shiftParticle1->emissionRate, 45);
  EXPECT_GT(car.carParticles.shiftParticle2->emissionRate, 45);

  car.shift = false;
  setSpeed(car, 60);
  const float before = nitro.volume();
  step();
  EXPECT_NEAR(nitro.volume(), before - 4 * 2 * 0.02f, 1e-4f) << "2 a second, once per wheel pass";
  // At 0.16 a step, a volume of up to 1 is used up within seven steps, so eleven in total are
  // enough for it to reach exactly 0, at which point the sound is stopped.
  for (int i = 0; i < 10; ++i) {
    setSpeed(car, 60);
    step();
  }
  EXPECT_EQ(nitro.volume(), 0);
  EXPECT_FALSE(nitro.isPlaying());
  EXPECT_LT(car.carParticles.shiftParticle1->emissionRate, 1);
}

}  // namespace
