#include "game/shell/AudioManager.h"

#include <cmath>

#include "engine/audio/AudioModule.h"
#include "game/shell/StoredKeys.h"

namespace Managers {

void AudioManager::setMixer(const std::string& parameter, float value) {
  if (!mainMixer) return;
  // A slider at 0 is silence rather than the logarithm of 0.
  mainMixer->setFloat(parameter, value > 0 ? std::log10(value) * multiplier : engine::kSilentDecibels);
}

void AudioManager::HandleMusicValueChanged(float value) {
  setMixer(musicParameter, value);
  musicValue_ = value;
}

void AudioManager::HandleVfxValueChanged(float value) {
  setMixer(vfxParameter, value);
  vfxValue_ = value;
}

void AudioManager::onCreate() {
  if (musicSlider) musicSlider->onValueChanged.add(*this, [this](float v) { HandleMusicValueChanged(v); });
  if (vfxSlider) vfxSlider->onValueChanged.add(*this, [this](float v) { HandleVfxValueChanged(v); });
}

void AudioManager::onStart() {
  auto& store = engine().settings();
  musicValue_ = game::keys::MusicValue.get(store, 1.0f);
  vfxValue_ = game::keys::SoundValue.get(store, 1.0f);
  if (musicSlider) musicSlider->setValue(musicValue_);
  if (vfxSlider) vfxSlider->setValue(vfxValue_);
  if (auto* audio = engine().module<engine::AudioModule>(); audio && musicSlider)
    audio->setListenerVolume(musicSlider->value());
  started_ = true;
}

void AudioManager::onDisable() {
  // Before its first run the sliders do not hold the stored values yet: writing them would
  // overwrite the player's settings.
  if (!started_) return;
  auto& store = engine().settings();
  game::keys::MusicValue.set(store, musicSlider ? musicSlider->value() : musicValue_);
  game::keys::SoundValue.set(store, vfxSlider ? vfxSlider->value() : vfxValue_);
}

}  // namespace Managers
