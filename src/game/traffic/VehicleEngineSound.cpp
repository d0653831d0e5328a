#include "game/traffic/VehicleEngineSound.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/traffic/AiCarDriver.h"

namespace game {

void VehicleEngineSound::onCreate() {
  // Set up before its hooks run, so that it starts playing only once it has its clip.
  engine::Engine::BuildBatch batch(engine());
  auto& source = object().addComponent<engine::AudioSource>();
  if (auto* audio = engine().module<engine::AudioModule>()) {
    engine::ClipPtr clip = audio->clips().get(clipName);
    source.setClip(clip ? clip : audio->clips().get("engine_idle"));
  }
  source.setLoop(true);
  // The source follows this component's enabled state and plays whenever it is live.
  source.setPlayOnAwake(true);
  source.setEnabled(enabled());
  source.setOutputGroup("Vfx");
  source.setSpatialBlend(1);
  source.setMinDistance(minDistance);
  source.setMaxDistance(maxDistance);
  source.setPitch(idlePitch);
  source.setVolume(idleVolume);
  source_ = source;
}

void VehicleEngineSound::onEnable() {
  if (auto* source = source_.get()) source->setEnabled(true);
}

void VehicleEngineSound::onDisable() {
  if (auto* source = source_.get()) source->setEnabled(false);
}

void VehicleEngineSound::onUpdate() {
  engine::AudioSource* source = source_.get();
  const engine::Rigidbody* body = engine::attachedRigidbody(object());
  if (!source || !body) return;
  const float speed = glm::length(body->velocity()) * kSpeedUnitsPerMetrePerSecond;
  const float t = engine::inverseLerp(0, topSpeed, speed);
  source->setPitch(engine::lerpClamped(idlePitch, topPitch, t));
  source->setVolume(engine::lerpClamped(idleVolume, topVolume, t));
}

}  // namespace game
