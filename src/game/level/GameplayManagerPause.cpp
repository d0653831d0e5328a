// Pause, resume and the in-play sound settings of the open world.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameplayManager.h"
#include "game/shell/StoredKeys.h"

namespace game {

// The paused_ check keeps a second call from recording the already paused state over the one
// LevelResume has to bring back.
void GameplayManager::LevelPause() {
  if (paused_) return;
  paused_ = true;
  // The snapshot has to come before the timer stops and the controls are hidden, since LevelResume
  // reads beforePause_.timer and beforePause_.controls to decide what returns.
  rememberBeforePause();
  if (pauseInOpenworld) stopTimer();
  pauseBothMusic();
  setListenerVolume(0);
  setMainListener(false);
  show(LevelPausePannel, true);
  if (auto* coins = pausecooins.get()) coins->text = std::to_string(keys::Coins.get(store()));
  show(CarControllerCanvas, false);
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
  logEvent("game_pause_openworld_clk");
  engine().time().setTimeScale(0);
}

void GameplayManager::LevelResume() {
  if (!paused_) return;
  paused_ = false;
  engine().time().setTimeScale(1);
  // Only a countdown the pause stopped runs again: free driving stays untimed.
  if (pauseInOpenworld) setTimerRunning(beforePause_.timer);
  restoreStoredSound();
  // Resuming does not force the main listener on: it stays off when the music level is at or below
  // the mute threshold.
  setMainListener(!musicAtOrBelowMute());
  resumeCurrentMusic();
  show(LevelPausePannel, false);
  show(CarControllerCanvas, beforePause_.controls);
  if (auto* a = ads()) a->HideRectBannerAd();
  logEvent("Game_Resume");
}

void GameplayManager::sliderforsoundvalue() {
  const float value = soundslider ? soundslider->value() : 0.0f;
  keys::SoundValue.set(store(), value);
  // The value goes to the Sound source's own volume here, while the level scenes' handler sets the
  // listener volume. With no slider assigned, 0 is stored and applied.
  if (auto* sound = Sound.get()) sound->setVolume(value);
}

void GameplayManager::sliderforMusicvalue() {
  const float value = musicslider ? musicslider->value() : 0.0f;
  keys::MusicValue.set(store(), value);
  setMusicVolume(value);
}

}  // namespace game
