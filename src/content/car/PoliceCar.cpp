/*
 * Assembles a police car as one root object with child objects for its parts, and wires them into
 * the VehicleControl component that drives it. The tuning and chassis functions supply plain
 * values, which buildPoliceCar copies in before it adds the references that belong to this one
 * car. Small helpers make the sounds, flames and camera views and hand back references for the
 * controller to keep. Without an audio module the sound clips are null, and the car is still
 * built.
 */
#include "content/car/PoliceCar.h"

#include "content/car/CarLamps.h"
#include "content/car/CarMeshes.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/car/LightEffects.h"
#include "game/car/PoliceLights.h"
#include "game/car/VehicleControl.h"

namespace content {

using engine::Color;
using engine::Vec3;

namespace {

engine::ClipPtr clip(engine::Engine& engine, const char* name) {
  auto* audio = engine.module<engine::AudioModule>();
  return audio ? audio->clips().get(name) : nullptr;
}

// Looping sources also play on awake, so the engine layers run from the start and are heard or not
// by volume alone; one-shots wait to be triggered.
engine::Ref<engine::AudioSource> carSound(engine::SceneObject& sounds, const char* name, engine::ClipPtr clip,
                                          bool loop, float volume) {
  auto& source = sounds.createChild(name).addComponent<engine::AudioSource>();
  source.setClip(std::move(clip));
  source.setLoop(loop);
  source.setPlayOnAwake(loop);
  source.setVolume(volume);
  source.setOutputGroup("Vfx");
  source.setSpatialBlend(1);
  source.setMinDistance(2.5f);  // half loudness from the chase camera
  source.setMaxDistance(90);
  return source;
}

// Smoke or dust behind a wheel; the controller switches its emission and tints it.
void wheelParticle(engine::SceneObject& o) {
  auto& p = o.addComponent<engine::ParticleSystem>();
  // At 35 a second and 1.1 s of life about 39 particles are alive at once, well under the cap of
  // 200.
  p.emissionRate = 35;
  p.emissionEnabled = false;
  p.startColor = {0.8f, 0.8f, 0.8f, 0.6f};
  p.startSize = 0.55f;
  p.startSpeed = 0.9f;
  p.lifetime = 1.1f;
  p.gravity = -0.03f;
  p.coneAngle = 70;
  p.maxParticles = 200;
}

engine::Ref<engine::ParticleSystem> boostFlame(engine::SceneObject& car, const char* name, Vec3 at) {
  auto& o = car.createChild(name);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles({0, 180, 0});  // blowing backwards
  auto& p = o.addComponent<engine::ParticleSystem>();
  // Emission is left on but at rate zero, so no flame shows until the rate is raised. At speed 6
  // for 0.18 s a particle travels about 1.1 m.
  p.emissionRate = 0;
  p.startColor = {1.0f, 0.55f, 0.12f, 1};
  p.startSize = 0.32f;
  p.startSpeed = 6;
  p.lifetime = 0.18f;
  p.coneAngle = 8;
  p.maxParticles = 100;
  return p;
}

engine::Ref<engine::SceneObject> view(engine::SceneObject& car, const char* name, Vec3 at, Vec3 angles) {
  auto& o = car.createChild(name);
  o.transform().setLocalPosition(at);
  o.transform().setLocalEulerAngles(angles);
  return o;
}

}  // namespace

game::CarSetting patrolCarSetting(engine::Engine& engine) {
  game::CarSetting s;
  s.springs = 35000;
  s.dampers = 3500;
  s.shiftCentre = {0, 0.1f, 0.05f};
  s.stiffness = 0.8f;  // about 1 g of grip on the wheel colliders' tyres
  // Shifting at 4000 keeps the engine's pitch (1.2 at idle) inside what a source can play.
  s.shiftUpRPM = 4000;
  s.shiftDownRPM = 2000;
  s.LimitBackwardSpeed = 30;  // reverse is for backing out, not for driving
  // "street" and "dirt" are the same strings the test track uses as tags on its ground blocks.
  // Both surfaces share the skid clip and differ in rolling sound and particle colour.
  s.hitGround = {
      {"street", false, clip(engine, "tyre_skid"), clip(engine, "road_roll"), Color{0.75f, 0.75f, 0.75f, 0.6f}},
      {"dirt", true, clip(engine, "tyre_skid"), clip(engine, "dirt_roll"), Color{0.55f, 0.42f, 0.28f, 0.8f}},
  };
  return s;
}

// Mass, drag and four-wheel drive stay at the CarChassis defaults.
CarChassis patrolCarChassis() {
  CarChassis c;
  c.wheels.Radius = 0.36f;
  c.wheels.Weight = 25;
  c.wheels.Distance = 0.2f;
  return c;
}

engine::SceneObject& buildPoliceCar(engine::Scene& scene, const CarLook& look, const game::CarSetting& setting,
                                    const CarChassis& chassis) {
  engine::Engine& engine = scene.engine();
  auto& car = scene.createObject(look.name);
  const float r = chassis.wheels.Radius;

  // The ghost cars look this child up by the name "Body"; under another name their body would be
  // missing.
  drawCarPart(car.createChild("Body"), carBodyMesh(look, r));
  auto& body = car.addComponent<engine::Rigidbody>();
  body.setMass(chassis.mass);
  body.setDrag(chassis.drag);
  body.setAngularDrag(chassis.angularDrag);
  auto& hull = car.addComponent<engine::BoxCollider>();
  // The box spans 0.225 to 0.975 m above the origin, which keeps its underside off the ground so
  // that the wheels carry the car.
  hull.setSize({look.width, 0.75f, look.length});
  hull.setCenter({0, 0.6f, 0});

  auto& control = car.addComponent<game::VehicleControl>();
  // This copy has to come before carSteer and cameraSwitchView are filled in below, or it would
  // overwrite them.
  control.carSetting = setting;
  control.carWheels.setting = chassis.wheels;
  game::ConnectWheel& connect = control.carWheels.wheels;
  connect.frontWheelDrive = chassis.frontWheelDrive;
  connect.backWheelDrive = chassis.backWheelDrive;
  // Mounted half the suspension travel above the resting wheel centre.
  const float mountY = r + chassis.wheels.Distance / 2;
  // +x is right and +z is forward. With the default look and patrol chassis the front right wheel
  // mounts at (0.79, 0.46, 1.35), the height being 0.36 + 0.2 / 2.
  const float x = look.track / 2, z = look.wheelBase / 2;
  auto wheel = [&](const char* name, Vec3 at) {
    auto& w = car.createChild(name);
    w.transform().setLocalPosition(at);
    drawCarPart(w, carWheelMesh(r));
    return engine::Ref<engine::SceneObject>(w);
  };
  connect.frontRight = wheel("WheelFR", {x, mountY, z});
  connect.frontLeft = wheel("WheelFL", {-x, mountY, z});
  connect.backRight = wheel("WheelBR", {x, mountY, -z});
  connect.backLeft = wheel("WheelBL", {-x, mountY, -z});

  auto& steering = car.createChild("SteeringWheel");
  steering.transform().setLocalPosition({-0.37f, 1.12f, 0.5f});
  steering.transform().setLocalEulerAngles({-25, 0, 0});
  drawCarPart(steering, steeringWheelMesh());
  control.carSetting.carSteer = steering;
  control.carSetting.cameraSwitchView = {
      view(car, "ViewBonnet", {0, 1.35f, 1.0f}, {4, 0, 0}),
      view(car, "ViewHigh", {0, 5.5f, -10}, {22, 0, 0}),
      view(car, "ViewSide", {4.5f, 1.4f, 0.5f}, {8, -100, 0}),
  };

  auto& lightBar = car.addComponent<game::PoliceLights>();
  addLightBar(car, lightBar);
  auto& lampEffects = car.addComponent<game::LightEffects>();
  // Off by default; the test track switches it on for its own car.
  lampEffects.showTestPanel = false;
  addCarLamps(car, look, control.carLights, lampEffects);

  auto& sounds = car.createChild("Sounds");
  // Only the idle layer starts audible; the low and high layers loop silently at volume 0.
  control.carSounds.IdleEngine = carSound(sounds, "IdleEngine", clip(engine, "engine_idle"), true, 1);
  control.carSounds.LowEngine = carSound(sounds, "LowEngine", clip(engine, "engine_low"), true, 0);
  control.carSounds.HighEngine = carSound(sounds, "HighEngine", clip(engine, "engine_high"), true, 0);
  control.carSounds.nitro = carSound(sounds, "Nitro", clip(engine, "boost"), false, 0);
  control.carSounds.switchGear = carSound(sounds, "SwitchGear", clip(engine, "gear_clunk"), false, 0.7f);

  // 15 cm behind the rear end: a 4.6 m car gives -2.45.
  const float tail = -look.length / 2 - 0.15f;
  // The function itself is stored, not called, so no wheel particles exist yet when the car is
  // returned.
  control.carParticles.brakeParticlePerfab = wheelParticle;
  control.carParticles.shiftParticle1 = boostFlame(car, "BoostFlameL", {-0.45f, 0.32f, tail});
  control.carParticles.shiftParticle2 = boostFlame(car, "BoostFlameR", {0.45f, 0.32f, tail});

  // The car keeps plain pointers to channels held by the engine, so those must outlive it. Cars
  // built on the same engine share them by name.
  control.carCollision = &engine.channels().get<Vec3>(kCarCollisionChannel);
  control.playerPosition = &engine.channels().get<engine::Ref<engine::SceneObject>>("PlayerPosition");
  return car;
}

}  // namespace content
