#pragma once
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"

namespace Managers {

// Joins the settings panel's music and effects sliders to the mixer's exposed volumes and
// keeps the slider values in the store, written when the component is disabled.
class AudioManager : public engine::Component {
 public:
  engine::AudioMixer* mainMixer = nullptr;  // the audio module's mixer, which outlives scenes
  std::string musicParameter = "MusicVolume";
  engine::Ref<engine::Slider> musicSlider;
  std::string vfxParameter = "VfxVolume";
  engine::Ref<engine::Slider> vfxSlider;
  float multiplier = 20;  // slider 0.1 is -20 dB

  void HandleMusicValueChanged(float value);
  void HandleVfxValueChanged(float value);

  void onCreate() override;
  void onStart() override;
  void onDisable() override;

 private:
  void setMixer(const std::string& parameter, float value);
  bool started_ = false;
  // The sliders' last values, for when a scene unload takes the sliders before this component.
  float musicValue_ = 1;
  float vfxValue_ = 1;
};

}  // namespace Managers
