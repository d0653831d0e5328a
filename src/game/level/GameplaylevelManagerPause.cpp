// Pause, resume and the in-play sound settings of the level scenes.
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameplaylevelManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr float kSirenSilent = -80.0f;
constexpr float kSirenFull = 0.0f;

}  // namespace

// A repeated pause returns at once; otherwise it would record hidden controls and a stopped timer
// as the state to restore.
void GameplaylevelManager::LevelPause() {
  if (paused_) return;
  paused_ = true;
  // Taken before the timer stops and the controls are hidden. A pause in the briefing records the
  // controls as hidden, so resuming does not bring them up early.
  beforePause_ = {CarControllerCanvas && CarControllerCanvas->activeSelf(), timerRunning()};
  stopTimer();
  pauseBothMusic();
  setMainListener(false);
  setSirenVolume(kSirenSilent);
  show(LevelPausePannel, true);
  setAudioPaused(true);
  if (auto* coins = pausecooins.get()) coins->text = std::to_string(keys::Coins.get(store()));
  show(CarControllerCanvas, false);
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
  if (storyMode())
    logEvent("game_pause_storymode_clk");
  else if (arcadeMode())
    logEvent("game_pause_arcademode_clk");
  engine().time().setTimeScale(0);
}

void GameplaylevelManager::LevelResume() {
  if (!paused_) return;
  paused_ = false;
  engine().time().setTimeScale(1);
  // Exactly what the pause covered comes back: no controls or countdown over a cutscene or
  // a result panel.
  setTimerRunning(beforePause_.timer);
  // The stored setting is the source here, and the slider is moved to match it without running its
  // handler. Slider changes made during the pause are already in the store, so they take effect.
  const float sound = keys::SoundValue.get(store());
  if (auto* slider = soundslider.get()) slider->setValueWithoutNotify(sound);
  setListenerVolume(sound);
  setAudioPaused(false);
  setSirenVolume(kSirenFull);
  resumeCurrentMusic();
  show(LevelPausePannel, false);
  show(CarControllerCanvas, beforePause_.controls);
  setMainListener(!musicAtOrBelowMute());
  if (auto* a = ads()) a->HideRectBannerAd();
  logEvent("Game_Resume");
}

// Restores time and sound the way LevelResume does, but leaves paused_, the pause panel, the
// timer, the controls and the banner alone. It therefore does not replace LevelResume for ending a
// pause.
void GameplaylevelManager::AudioListenerValue() {
  engine().time().setTimeScale(1);
  const float sound = keys::SoundValue.get(store());
  if (auto* slider = soundslider.get()) slider->setValueWithoutNotify(sound);
  setListenerVolume(sound);
  setAudioPaused(false);
  setSirenVolume(kSirenFull);
  resumeCurrentMusic();
  setMainListener(!musicAtOrBelowMute());
}

void GameplaylevelManager::sliderforsoundvalue() {
  // A scene without this slider stores and applies 0.
  const float value = soundslider ? soundslider->value() : 0.0f;
  keys::SoundValue.set(store(), value);
  setListenerVolume(value);
  setMainListener(!musicBelowMute());
}

void GameplaylevelManager::sliderforMusicvalue() {
  const float value = musicslider ? musicslider->value() : 0.0f;
  keys::MusicValue.set(store(), value);
  setMusicVolume(value);
  // The new level is stored and applied before the mute test, so dragging the music down to the
  // threshold switches the main listener off at once, and raising it past that switches it back
  // on.
  setMainListener(!musicAtOrBelowMute());
}

}  // namespace game
