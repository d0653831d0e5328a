#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class AudioSource;
}

namespace game {

// The engine note of an AI car: one looping 3D source on the car whose pitch and volume rise
// with the car's speed. Disabling the component silences it.
class VehicleEngineSound : public engine::Component {
 public:
  std::string clipName = "engine_low";  // "engine_idle" is used when the library lacks it
  float idlePitch = 0.7f;
  float topPitch = 1.7f;
  float idleVolume = 0.35f;
  float topVolume = 0.8f;
  float topSpeed = 120;  // speed units at which pitch and volume are at the top
  float minDistance = 6;
  float maxDistance = 60;

  engine::AudioSource* source() const { return source_.get(); }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace game
