// How an open-world task plays out: its intro and end cutscenes, completion with its payment
// and the next task's offer, failure, and the result panels' way back to town.
#include "engine/audio/AudioSource.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameplayManager.h"
#include "game/missions/turnoffanimatedobjects.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr int kRewardedSpeedUp = 3;

}  // namespace

// --- cutscenes ---

void GameplayManager::Playcutscene(float wtcs) {
  if (phase_ != PlayPhase::Intro) return;
  keys::inlevel.set(store(), "True");
  show(TWOxSPEED, true);
  setCurrentTrack(true);
  pauseBothMusic();
  waitforcompletingcutscen(wtcs);
}

void GameplayManager::waitforcompletingcutscen(float value) { invoke(&GameplayManager::cutsceneoff, value); }

void GameplayManager::cutsceneoff() {
  cancelInvoke(&GameplayManager::cutsceneoff);
  if (phase_ != PlayPhase::Intro) return;
  phase_ = PlayPhase::Driving;
  engine().time().setTimeScale(1);
  const bool muted = musicAtOrBelowMute();
  setCameraListeners(!muted, !muted);
  backToTheDrive();
  show({CarControllerCanvas, missionsInstructions}, true);
  // The intro is over: switched off, it starts again when the task is played another time.
  if (engine::SceneObject* intro = at(AllCutscenes, _levelNumber)) intro->setActive(false);
  placeCarAt(at(AllSpawanPoints, _levelNumber) ? AllSpawanPoints[_levelNumber] : ObjectRef{});
  freeCar();
  show(StratCounterobject, true);
  startTimer();
  startGhost(ModeId::OpenWorld, _levelNumber);
  // The task's vehicles set off as its intro ends, as a level's do; a hand-over left from an
  // earlier task (its mission put away) is not this task's.
  if (turnoffanimatedobjects* handOver = turnoffanimatedobjects::instance.get())
    if (handOver->object().activeInHierarchy()) handOver->SkipLevelCalled();
}

void GameplayManager::twoxSpeedforcutscenes(int speednew) {
  if (phase_ != PlayPhase::Intro) return;  // the speed-up belongs to the intro alone
  engine().time().setTimeScale(static_cast<float>(speednew));
  setCutsceneListener(false);
  enableAudioSourcesOn(virtualcamerascutscene, false);
  setMainListener(false);
  show(policeaudios, false);
}

void GameplayManager::rewardedCutsceneSpeedUp() { twoxSpeedforcutscenes(kRewardedSpeedUp); }

void GameplayManager::TwoXSpeedRewardedAd() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::CutsceneSpeedUp, "");
}

void GameplayManager::LevelEndCutscenesPlay() {
  // Goals are often volumes the car sits in for many steps: only the first arrival counts.
  if (outcomeDecided_ || phase_ != PlayPhase::Driving) return;
  outcomeDecided_ = true;
  phase_ = PlayPhase::End;
  stopTimer();  // a completed task can no longer run out of time
  stopGhost();
  show(TWOxSPEED, false);
  setCurrentTrack(false);
  pauseBothMusic();
  show({StratCounterobject, missionsInstructions}, false);
  show(Fadeinout, true);
  if (engine::SceneObject* mission = at(AllmissionsPrefabs, _levelNumber)) mission->setActive(false);
  show(cutsceneframe, true);
  holdCar();
  show(CarControllerCanvas, false);
  show(CutsceneCamera, true);
  if (engine::SceneObject* end = at(AllEndCutscenes, _levelNumber)) end->setActive(true);
  if (engine::SceneObject* cameras = at(LevelEndCutscenesvirtualcameras, _levelNumber)) cameras->setActive(true);
  show(MainCamera, false);
  invoke(&GameplayManager::LevelComplete, kEndCutsceneSeconds);
  if (auto* a = ads()) a->HideRectBannerAd();
}

// --- outcome ---

void GameplayManager::LevelComplete() {
  if (phase_ != PlayPhase::End) return;
  phase_ = PlayPhase::Complete;
  newResultOffers();
  // The task's end, its coins, its record and the next task land together.
  auto result = store().batch();
  recordRun(ModeId::OpenWorld, _levelNumber);
  pauseInOpenworld = false;
  stopTimer();
  setListenerVolume(0);
  keys::inlevel.set(store(), "False");
  setCurrentTrack(false);
  pauseBothMusic();
  show({StratCounterobject, cutsceneframe, Fadeinout}, false);
  show(MainCamera, true);
  show(CutsceneCamera, false);
  if (engine::SceneObject* end = at(AllEndCutscenes, _levelNumber)) end->setActive(false);
  if (engine::SceneObject* cameras = at(LevelEndCutscenesvirtualcameras, _levelNumber)) cameras->setActive(false);
  show(LevelCompletePannel, true);
  show({CarControllerCanvas, missionUIPanel, missionsInstructions}, false);
  holdCar();

  const int completed = _levelNumber + 1;
  _levelNumber = completed;
  keys::LevelOpenWorld.set(store(), _levelNumber);
  show(Fadeinout, true);
  showRank();  // the badge reads the balance before this task's payment
  // Past the last task the chain starts again at the second one (the first is the training
  // task), in the running scene as in the store.
  if (_levelNumber >= taskCount()) {
    _levelNumber = taskToPlay(_levelNumber);
    keys::LevelOpenWorld.set(store(), _levelNumber);
  }
  addCoins(store(), kCompletionCoins);
  // The next task is offered once the player leaves this panel (backToTown), not over it.
  if (auto* a = ads()) a->ShowInterstitialAd();
  logEvent("open_mode_com_tsk_" + std::to_string(completed));
}

void GameplayManager::LevelFailed() {
  if (outcomeDecided_ || (phase_ != PlayPhase::Intro && phase_ != PlayPhase::Driving)) return;
  outcomeDecided_ = true;
  logEvent("open_mode_fail_tsk_" + std::to_string(_levelNumber));
  phase_ = PlayPhase::Failed;
  stopTimer();  // a failed task can no longer run out of time
  stopGhost();
  cancelInvoke(&GameplayManager::cutsceneoff);
  setCurrentTrack(false);
  pauseBothMusic();
  show(StratCounterobject, false);
  enableMusicSources(false);
  if (engine::SceneObject* intro = at(AllCutscenes, _levelNumber)) intro->setActive(false);
  show({CutsceneCamera, cutsceneframe}, false);
  show(MainCamera, true);
  show(levelFailedPannel, true);
  show({CarControllerCanvas, missionUIPanel, missionsInstructions}, false);
  if (engine::SceneObject* mission = at(AllmissionsPrefabs, _levelNumber)) mission->setActive(false);
  holdCar();
  showRank();
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
}

void GameplayManager::backToTown() {
  const bool failed = phase_ == PlayPhase::Failed;
  phase_ = PlayPhase::FreeDriving;
  engine().time().setTimeScale(1);
  restoreStoredSound();
  setMainListener(!musicAtOrBelowMute());
  // A failure switched the music off; free driving has its music again.
  enableMusicSources(true);
  resumeCurrentMusic();
  show({LevelCompletePannel, levelFailedPannel}, false);
  show(CarControllerCanvas, true);
  resetFillbar();
  freeCar();
  if (auto* a = ads()) a->HideRectBannerAd();
  // After a completion the next task is offered now; after a failure the button brings the
  // pop-up back.
  if (!failed)
    offerTask();
  else if (!offering())
    show(popUpButton, true);
}

void GameplayManager::popupnewlevel() {
  if (phase_ != PlayPhase::Complete && phase_ != PlayPhase::Failed) return;
  backToTown();
}

void GameplayManager::restartonfail() {
  engine().time().setTimeScale(1);
  restoreStoredSound();
  setMainListener(!musicAtOrBelowMute());
  resumeCurrentMusic();
  show(loadingcanvas, true);
  engine().scenes().loadScene(scenes::kOpenWorld);
  if (auto* a = ads()) a->HideRectBannerAd();
}

}  // namespace game
