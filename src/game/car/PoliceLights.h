#pragma once
#include <random>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

namespace game {

// The roof light bar: a 12-step red-red-blue-blue flash with a dark pause, and a siren picked
// at random from a list. Garage show cars flash without sound.
class PoliceLights : public engine::Component {
 public:
  bool activeLight = true;
  float time = 20;  // steps per second
  engine::Ref<engine::AudioSource> policeAudioSource;
  std::vector<engine::ClipPtr> policeAudioClips;
  std::vector<engine::Ref<engine::Light>> RedLights;
  std::vector<engine::Ref<engine::Light>> BlueLights;
  float timer = 0;  // time left in the current step, 1 down to 0
  int lightNum = 0;  // current step, 1..12 once running
  bool isGarage = false;

  void onCreate() override;
  void onUpdate() override;

 private:
  engine::ClipPtr randomClip();
  void applyStep();

  std::minstd_rand random_;
};

}  // namespace game
