/*
 * Runs the flashing light bar and its siren. onUpdate counts down the current step, moves to the
 * next and lets applyStep switch the lights. Turning activeLight off darkens both colours and
 * mutes the siren.
 */
#include "game/car/PoliceLights.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"

namespace game {

namespace {

void switchAll(const std::vector<engine::Ref<engine::Light>>& lights, bool on) {
  for (auto& light : lights)
    if (light) light->setEnabled(on);
}

}  // namespace

engine::ClipPtr PoliceLights::randomClip() {
  // The list must not be empty, as size() - 1 would wrap round; the callers check this first.
  std::uniform_int_distribution<std::size_t> pick(0, policeAudioClips.size() - 1);
  return policeAudioClips[pick(random_)];
}

void PoliceLights::onCreate() {
  // Each bar its own deterministic stream, so a fleet does not wail in unison.
  random_.seed(0x9E3779B9u ^ handleSlot());
  engine::AudioSource* siren = policeAudioSource.get();
  if (policeAudioClips.empty() || !siren) return;
  siren->setVolume(0.4f);
  siren->setClip(randomClip());
  if (!isGarage) siren->play();
}

void PoliceLights::onUpdate() {
  engine::AudioSource* siren = policeAudioSource.get();
  if (!activeLight) {
    // The mute doubles as a marker: a new clip is picked once on switching off, not every frame.
    if (siren && !siren->mute()) {
      if (!policeAudioClips.empty()) siren->setClip(randomClip());
      siren->setMute(true);
    }
    switchAll(RedLights, false);
    switchAll(BlueLights, false);
    return;
  }
  // With time 20 and a frame of 0.02 s the timer falls by 0.4: 1, 0.6, 0.2, 0, so three frames a
  // step. moveTowards stops exactly at 0, which makes the equality test work.
  timer = engine::moveTowards(timer, 0, engine().time().deltaTime() * time);
  if (timer == 0) {
    lightNum = lightNum >= 12 ? 1 : lightNum + 1;
    timer = 1;
  }
  applyStep();
  if (!isGarage && siren) {
    siren->setMute(false);
    if (!siren->isPlaying()) siren->play();
  }
}

void PoliceLights::applyStep() {
  switch (lightNum) {
    case 1:
    case 3:
      switchAll(RedLights, true);
      switchAll(BlueLights, false);
      break;
    case 2:
    case 4:
    case 6:
    case 8:
      switchAll(RedLights, false);
      switchAll(BlueLights, false);
      break;
    case 5:
    case 7:
      switchAll(RedLights, false);
      switchAll(BlueLights, true);
      break;
    default:  // 9 to 12: the dark pause keeps what step 8 left
      break;
  }
}

}  // namespace game
