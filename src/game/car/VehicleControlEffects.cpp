// What the player sees and hears of the car's state: lights, boost, wheel models, wheel
// particles with their surface sounds, and the three-layer engine sound.
#include "game/car/VehicleControl.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

namespace game {

using engine::AudioSource;
using engine::moveTowards;
using engine::Vec3;

namespace {

// Intensity moves 0.5 per call, so a full ramp from 0 to 8 takes 16 calls. moveTowards lands
// exactly on its target, which is why the test against 0 can switch the light off.
void rampLight(engine::Light& light, float target) {
  light.intensity = moveTowards(light.intensity, target, 0.5f);
  light.setEnabled(light.intensity != 0);
}

// Closes the share t of the remaining gap on each call, so the volume eases toward the target; a
// null source is skipped.
void blendVolume(AudioSource* source, float target, float t) {
  if (source) source->setVolume(source->volume() + (target - source->volume()) * t);
}

void setPitch(AudioSource* source, float pitch) {
  if (source) source->setPitch(pitch);
}

void playIfStopped(AudioSource& source) {
  if (!source.isPlaying()) source.play();
}

void blendEmission(engine::ParticleSystem* system, float target, float t) {
  if (system) system->emissionRate += (target - system->emissionRate) * t;
}

}  // namespace

void VehicleControl::updateLights() {
  // accel is read after applyReverseLatch may have flipped its sign, so backing up under throttle
  // does not count as braking. Below speed 1 the lights stay on without a pedal.
  const bool braking = brake || accel < 0 || speed < 1;
  for (auto& light : carLights.brakeLights)
    if (light) rampLight(*light, braking ? 8.0f : 0.0f);
  const bool reversing = speed > 2 && currentGear == 0;
  for (auto& light : carLights.reverseLights)
    if (light) rampLight(*light, reversing ? 8.0f : 0.0f);
}

// runBoost calls this once per wheel collider in each physics step, so the fades run several times
// per step. With a dt of 0.02, t is 0.2 and four passes leave 0.8^4, about 41%, of the gap.
void VehicleControl::boostEffects(bool boosting) {
  const float dt = engine().time().deltaTime();
  const float t = std::clamp(10 * dt, 0.0f, 1.0f);
  AudioSource* nitro = carSounds.nitro.get();
  const float flames = boosting && powerShift > 0 ? 50.0f : 0.0f;
  if (boosting) {
    if (nitro) {
      blendVolume(nitro, 1, t);
      playIfStopped(*nitro);
    }
  } else if (nitro) {
    // A linear fade reaches exactly 0, which the stop below depends on; a proportional blend would
    // only approach it.
    nitro->setVolume(moveTowards(nitro->volume(), 0, 2 * dt));
    if (nitro->volume() == 0) nitro->stop();
  }
  blendEmission(carParticles.shiftParticle1.get(), flames, t);
  blendEmission(carParticles.shiftParticle2.get(), flames, t);
}

// Must follow brakeOrRoll in the wheel pass: braking resets w.rotation to the stored w_rotate, so
// the model shows a held wheel plus one step of spin.
void VehicleControl::updateWheelModel(int index, WheelComponent& w, bool backWheel) {
  engine::WheelCollider& col = *w.collider;
  engine::SceneObject* model = w.wheel.get();
  if (!model) return;
  const float dt = engine().time().deltaTime();

  // rpm times 360 / 60 is degrees per second: 500 rpm over 0.02 s adds 60 degrees.
  w.rotation += dt * col.rpm() * 360.0f / 60.0f;
  // floor wraps backward spin too: -30 becomes 330.
  w.rotation -= 360.0f * std::floor(w.rotation / 360.0f);
  w.rotation2 += (col.steerAngle() - w.rotation2) * 0.1f;
  model->transform().setLocalEulerAngles({w.rotation, w.rotation2, 0});
  Vec3 lp = model->transform().localPosition();

  engine::WheelHit hit;
  if (col.getGroundHit(hit)) {
    if (carParticles.brakeParticlePerfab) updateWheelParticle(index, w, backWheel, hit);
    const float scaleX = transform().lossyScale().x;
    const Vec3 up = transform().up() / (scaleX != 0 ? scaleX : 1.0f);
    const float d = glm::dot(model->transform().position() - hit.point, up);
    // Puts the hub one radius above the contact point: with d at 0.5 and a radius of 0.35 the
    // model drops by 0.15.
    lp.y = lp.y - (d - col.radius());
    // The model never rises above its height at creation, however far the ground pushes up.
    lp.y = lp.y < -10 ? -10 : (lp.y > w.pos_y ? w.pos_y : lp.y);
  } else {
    if (engine::SceneObject* particle = Particle[index].get())
      if (auto* system = particle->getComponent<engine::ParticleSystem>()) system->emissionEnabled = false;
    lp.y = w.startPos.y - carWheels.setting.Distance;
    // Each airborne wheel adds its own push, so four off the ground add 20000 downward in that
    // step.
    if (engine::Rigidbody* body = myRigidbody.get()) body->addForce(Vec3(0, -5000, 0));
  }
  model->transform().setLocalPosition(lp);
}

void VehicleControl::updateWheelParticle(int index, WheelComponent& w, bool backWheel,
                                         const engine::WheelHit& hit) {
  engine::SceneObject* particle = Particle[index].get();
  // Built on the wheel's first ground contact, then reused. The AudioSource added here is
  // dereferenced unchecked below, so whatever fills this slot must carry one.
  if (!particle) {
    particle = &object().createChild("WheelParticle");
    particle->transform().setPositionAndRotation(w.wheel->transform().position(), engine::Quat(1, 0, 0, 0));
    carParticles.brakeParticlePerfab(*particle);
    auto& sound = particle->addComponent<AudioSource>();
    sound.setOutputGroup("Vfx");  // the tyres are effects: under the effects volume and its trim
    sound.setMaxDistance(50);
    sound.setSpatialBlend(1);
    sound.setDopplerLevel(5);
    Particle[index] = particle;
  }
  auto* system = particle->getComponent<engine::ParticleSystem>();
  AudioSource& sound = *particle->getComponent<AudioSource>();

  const engine::Collider* ground = hit.collider.get();
  const float sideSlip = std::abs(hit.sidewaysSlip);
  bool surface = false;
  // There is no break, so when several entries match the tag the last one decides.
  for (const HitGround& h : carSetting.hitGround) {
    if (!ground || !ground->object().compareTag(h.tag)) continue;
    surface = h.grounded;
    // The skid clip is set at once, but the ground clip waits until the source has stopped, so it
    // does not cut off a sound still playing.
    if ((brake || sideSlip > 0.5f) && speed > 1)
      sound.setClip(h.brakeSound);
    else if (sound.clip() != h.groundSound && !sound.isPlaying())
      sound.setClip(h.groundSound);
    if (system) system->startColor = h.brakeColor;
  }

  const bool sliding = brake || sideSlip > 0.6f;
  if (surface && speed > 5 && !brake) {
    if (system) system->emissionEnabled = true;
    sound.setVolume(0.5f);
    playIfStopped(sound);
  } else if (speed > 1 && sliding) {
    // A front wheel without the back pedal keeps its present emission and volume.
    if (accel < 0 || backWheel) {
      playIfStopped(sound);
      if (system) system->emissionEnabled = true;
      sound.setVolume(10);
    }
  } else {
    if (system) system->emissionEnabled = false;
    blendVolume(&sound, 0, std::clamp(10 * engine().time().deltaTime(), 0.0f, 1.0f));
  }
}

void VehicleControl::updateEngineSound() {
  const float span = carSetting.shiftUpRPM - carSetting.idleRPM;
  // 0 at idleRPM and 1 at shiftUpRPM, giving a Pitch of 1.2 and 2.2.
  const float rise = (motorRPM - carSetting.idleRPM) / (span != 0 ? span : 1.0f);
  Pitch = std::clamp(rise + 1.2f, 1.0f, 10.0f);
  // Falls 0.1 per step, so the 1.5 set by ShiftUp holds the high layer down for about 15 steps.
  shiftTime = moveTowards(shiftTime, 0, 0.1f);
  AudioSource* idle = carSounds.IdleEngine.get();
  AudioSource* low = carSounds.LowEngine.get();
  AudioSource* high = carSounds.HighEngine.get();
  // Exact comparison works because clamp returns the bound itself. This return leaves PitchDelay
  // and both pitches as they were.
  if (Pitch == 1) {
    blendVolume(idle, 1, 0.1f);
    blendVolume(low, 0.5f, 0.1f);
    blendVolume(high, 0, 0.1f);
    return;
  }
  blendVolume(idle, 1.8f - Pitch, 0.1f);
  // PitchDelay still holds the Pitch of the last step that got this far, so this detects rising
  // revs; it must be updated only afterwards.
  if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
    blendVolume(low, 0, 0.2f);
    blendVolume(high, 1, 0.1f);
  } else {
    blendVolume(low, 0.5f, 0.1f);
    blendVolume(high, 0, 0.2f);
  }
  setPitch(high, Pitch);
  setPitch(low, Pitch);
  PitchDelay = Pitch;
}

}  // namespace game
