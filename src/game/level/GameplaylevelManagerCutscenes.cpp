// The level scenes' intro and end cutscenes, the free speed-up and the rewarded skip.
#include "engine/audio/AudioSource.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/storymodelevels.h"
#include "game/missions/turnoffanimatedobjects.h"

namespace game {

// Starts the timed part of the intro: value is the delay after which cutsceneoff ends it, unless a
// skip calls that method sooner.
void GameplaylevelManager::Playcutscene(float value) {
  setCurrentTrack(true);
  pauseBothMusic();
  // at() checks the index before the vector is subscripted; a level without a spawn point passes
  // an empty reference.
  placeCarAt(at(AllSpawanPoints, LevelNum) ? AllSpawanPoints[LevelNum] : ObjectRef{});
  invoke(&GameplaylevelManager::cutsceneoff, value);
  if (storymodelevels* briefing = levelBriefing()) briefing->PlayCutScene();
}

storymodelevels* GameplaylevelManager::levelBriefing() const {
  engine::SceneObject* mission = at(AllmissionsPrefabs, LevelNum);
  return mission ? mission->getComponent<storymodelevels>() : nullptr;
}

// The single way from intro to driving, reached by the timer from Playcutscene or by the rewarded
// skip. Cancelling the pending call first means a skip leaves no second run waiting.
void GameplaylevelManager::cutsceneoff() {
  cancelInvoke(&GameplaylevelManager::cutsceneoff);
  if (phase_ != PlayPhase::Intro) return;  // a late skip or a stray call after the intro
  // The phase changes before the teardown, so a call that comes back in from the steps below stops
  // at the check above.
  phase_ = PlayPhase::Driving;
  // A skip in the middle of the briefing puts the news room away with the rest of the intro.
  if (storymodelevels* briefing = levelBriefing()) briefing->StopCutScene();
  engine().time().setTimeScale(1);
  restoreSpedUpSound();
  backToTheDrive();
  setCameraListeners(!musicBelowMute(), !musicBelowMute());
  if (engine::SceneObject* intro = at(AllCutscenes, LevelNum)) intro->setActive(false);
  show({missionsInstructions, CarControllerCanvas}, true);
  // Arcade puts the car back on its spawn point after the intro, while story leaves it where it
  // stands. Placing comes before freeCar, so the car is still held when it moves.
  if (arcadeMode()) placeCarAt(at(AllSpawanPoints, LevelNum) ? AllSpawanPoints[LevelNum] : ObjectRef{});
  freeCar();
  show(StratCounterobject, true);
  startTimer();
  startGhost(mode(), LevelNum);
  show(dummypolicecar, false);
  if (turnoffanimatedobjects* handOver = turnoffanimatedobjects::instance.get()) handOver->SkipLevelCalled();
}

// speednew becomes the time scale as it is, so 2 runs the intro at double speed. Each sound that
// is switched off is remembered for restoreSpedUpSound.
void GameplaylevelManager::twoxSpeedforcutscenes(int speednew) {
  if (!introRunning()) return;  // the speed-up belongs to the intro alone
  engine().time().setTimeScale(static_cast<float>(speednew));
  setCameraListeners(false, false);
  for (const auto& o : virtualcamerascutscene)
    if (o)
      if (auto* source = o->getComponent<engine::AudioSource>(); source && source->enabled()) {
        // Only sources that were enabled are recorded, so restoring never turns on one that was
        // off before. A second tap finds them disabled and adds nothing, and a camera source that
        // is also in `sources` is not recorded twice.
        source->setEnabled(false);
        spedUpSilenced_.emplace_back(source);
      }
  for (const auto& siren : policeaudios)
    if (siren && siren->activeSelf()) {
      siren->setActive(false);
      spedUpSirens_.push_back(siren);
    }
  for (const auto& ref : sources)
    if (engine::AudioSource* source = ref.get(); source && source->enabled() && source->isPlaying()) {
      source->setEnabled(false);
      spedUpSilenced_.push_back(ref);
    }
  policelightsoff();
  spedUp_ = true;
}

void GameplaylevelManager::restoreSpedUpSound() {
  // An intro that ran at normal speed has nothing to give back. The lists are emptied afterwards
  // so that a later speed-up starts fresh.
  if (!spedUp_) return;
  spedUp_ = false;
  for (const auto& ref : spedUpSilenced_)
    if (engine::AudioSource* source = ref.get()) source->setEnabled(true);
  for (const auto& siren : spedUpSirens_) show(siren, true);
  spedUpSilenced_.clear();
  spedUpSirens_.clear();
}

void GameplaylevelManager::twoexbuttonactive() {
  const bool muted = musicAtOrBelowMute();
  setCameraListeners(!muted, !muted);
  show(twoexbutton, true);
  enableAudioSourcesOn(virtualcamerascutscene, !muted);
  show(policeaudios, !muted);
  for (const auto& ref : sources)
    if (engine::AudioSource* source = ref.get(); source && source->isPlaying()) source->setEnabled(!muted);
  if (muted)
    policelightsoff();
  else
    policelightson();
  show(twoexbutton, true);
}

// This only requests the video. The skip happens in the payer registered in onCreate, which calls
// cutsceneoff if the intro is still running.
void GameplaylevelManager::CutSceneOffRewarded() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::SkipIntro, "");
}

void GameplaylevelManager::LevelEndCutscenesPlay() {
  // Goals are often volumes the car sits in for many steps: only the first arrival counts.
  if (outcomeDecided_) return;
  // The flag also makes LevelFailed return early, so a failure during the end cutscene cannot undo
  // the arrival.
  outcomeDecided_ = true;
  phase_ = PlayPhase::End;
  stopTimer();  // a completed level can no longer run out of time
  stopGhost();
  show({hudnavigationsystem, twoexbutton}, false);
  setCurrentTrack(false);
  pauseBothMusic();
  show({StratCounterobject, missionsInstructions}, false);
  if (engine::SceneObject* mission = at(AllmissionsPrefabs, LevelNum)) mission->setActive(false);
  if (engine::SceneObject* end = at(AllEndCutscenes, LevelNum)) end->setActive(true);
  show({LevelEndCameras, Fadeinout, cutsceneframe}, true);
  holdCar();
  show(CarControllerCanvas, false);
  show(CutsceneCamera, true);
  show(MainCamera, false);
  // _LevelComplete tests progressStored_ and the Failed phase, not outcomeDecided_, so this
  // delayed call still gets through and pays the level.
  invoke(&GameplaylevelManager::LevelComplete, kEndCutsceneSeconds);
  if (auto* a = ads()) a->HideRectBannerAd();
}

}  // namespace game
