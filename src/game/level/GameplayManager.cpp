// The open world's start, the task pop-up, the briefings and the mission load.
#include "game/level/GameplayManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Operations.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardPayments.h"
#include "game/level/LevelSelection.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr float kPopUpAgainSeconds = 60.0f;

}  // namespace

// TwoXSpeedRewardedAd asks for its video under this same reward code, and the payment comes back
// through the payer registered here. It has no effect once the intro is over, since
// twoxSpeedforcutscenes checks the phase.
void GameplayManager::onCreate() {
  instance = this;
  registerOpenWorldManager(*this);
  registerRewards();
  RewardPayments::registerPayer(RewardCode::CutsceneSpeedUp, *this, [this] { rewardedCutsceneSpeedUp(); });
}

// With five tasks a stored 5 or 9 gives 1, and -1 gives 0. An empty chain gives 0 as well, which
// is no valid index, so the result still needs a bounds check before use.
int GameplayManager::taskToPlay(int stored) const {
  if (stored < 0) return 0;
  if (stored >= taskCount()) return taskCount() > 1 ? 1 : 0;
  return stored;
}

void GameplayManager::onStart() {
  // The index is static and outlives a scene load, so it is read from the store again before
  // anything below logs or offers the task.
  _levelNumber = taskToPlay(keys::LevelOpenWorld.get(store()));
  resetFillbar();
  keys::inlevel.set(store(), "False");
  show(TWOxSPEED, true);
  applyMemoryTier();

  // The sliders are set without notifying; their handlers are then called explicitly, once the
  // stored values are in place.
  if (auto* slider = soundslider.get()) slider->setValueWithoutNotify(keys::SoundValue.get(store()));
  if (auto* sound = Sound.get()) sound->setVolume(keys::SoundValue.get(store()));
  sliderforsoundvalue();
  if (auto* slider = musicslider.get()) slider->setValueWithoutNotify(keys::MusicValue.get(store()));
  setMusicVolume(soundslider ? soundslider->value() : 0.0f);
  sliderforMusicvalue();
  const bool muted = musicAtOrBelowMute();
  showMuteIndicator(muted);
  if (muted) setCameraListeners(false, false);

  setCurrentTrack(false);
  // Free driving has its own track; the task track waits paused until a task is accepted.
  if (auto* without = musicwithoutlevel.get()) without->play();
  if (auto* within = musicwithinlevel.get()) within->pause();

  selectCar(carToDrive(store(), static_cast<int>(AllPoliceCars.size())));
  checkcontrolside();
  if (auto* a = ads()) a->HideRectBannerAd();
  logEvent("open_mode_strt_tsk_" + std::to_string(_levelNumber));
  offerTask();
}

bool GameplayManager::offering() const { return levelpopupcomming && levelpopupcomming->activeSelf(); }

// The end cutscene and both result panels cannot be paused.
bool GameplayManager::pausable() const {
  return phase_ == PlayPhase::FreeDriving || phase_ == PlayPhase::Briefing || phase_ == PlayPhase::Intro ||
         phase_ == PlayPhase::Driving;
}

// The pop-up (re)appears: it names the task it offers and its countdown starts over.
void GameplayManager::offerTask() {
  // The names are a separate list and may be shorter than the chain; a task without a name raises
  // nothing.
  if (taskOffer && _levelNumber >= 0 && _levelNumber < static_cast<int>(taskNames.size()))
    taskOffer->raise(taskNames[_levelNumber]);
  showKeptRecord(ModeId::OpenWorld, _levelNumber);
  if (engine::SceneObject* popUp = levelpopupcomming.get()) {
    // Off first, so that a pop-up already showing is switched on afresh and its countdown
    // restarts.
    popUp->setActive(false);
    popUp->setActive(true);
  }
  show(popUpButton, false);
}

// Accepts the offered task: its mission is switched on, then one of two paths leads to
// openBriefing, which moves the phase on and so makes a second accept do nothing.
void GameplayManager::popupforlevel() {
  // Accepting belongs to free driving: the offer waits until a result panel has been left.
  if (phase_ != PlayPhase::FreeDriving || !at(AllmissionsPrefabs, _levelNumber)) return;
  // A reminder left from closing the pop-up could otherwise fire after a short task, back in free
  // driving.
  cancelInvoke(&GameplayManager::ShowLevelPopUp);
  // LevelEndCutscenesPlay and LevelFailed both return early while this is set, so it must be
  // cleared for each new task.
  outcomeDecided_ = false;
  if (auto* a = ads()) a->ShowInterstitialAd();
  at(AllmissionsPrefabs, _levelNumber)->setActive(true);
  show(levelpopupcomming, false);
  show(popUpButton, false);
  // The first accepted task shows the training note; the flag is stored at once, so later ones
  // take the other path.
  if (keys::Firsttime.get(store()) != 0) {
    loadrandomlevels();
  } else {
    keys::Firsttime.set(store(), 1);
    waitfortraningpopup();
  }
}

// The check on offering makes a second close harmless: no further ad and no second reminder.
void GameplayManager::PopUpForLevelClosed() {
  if (!offering()) return;
  if (auto* a = ads()) a->ShowInterstitialAd();
  show(levelpopupcomming, false);
  show(popUpButton, true);
  invoke(&GameplayManager::ShowLevelPopUp, kPopUpAgainSeconds);
}

void GameplayManager::ShowLevelPopUp() {
  // It can be called before the reminder is due, so the pending call is dropped to keep the pop-up
  // from restarting later. This comes before the phase check: a reminder due during a task is not
  // put off, as backToTown makes the offer or shows the button again.
  cancelInvoke(&GameplayManager::ShowLevelPopUp);
  // Only while driving about: a task accepted meanwhile, or a result panel up, has no offer.
  if (phase_ != PlayPhase::FreeDriving) return;
  offerTask();
}

void GameplayManager::openBriefing() {
  // LoadMission accepts only this phase, so both ways into a task have to pass through here.
  phase_ = PlayPhase::Briefing;
  show(CarControllerCanvas, false);
  show({missionUIPanel, missionsAlert}, true);
  holdCar();
  if (auto* a = ads()) a->ShowRectBannerAd();
}

void GameplayManager::loadrandomlevels() {
  show(twooxrewardbtn, true);
  show(trainingNote, false);
  // A value exactly at the mute level takes neither branch and leaves the camera listeners as they
  // are.
  if (musicBelowMute())
    setCameraListeners(false, false);
  else if (!musicAtOrBelowMute())
    setCameraListeners(true, true);
  enableAudioSourcesOn(virtualcamerascutscene, true);
  show(policeaudios, true);
  setCurrentTrack(true);
  pauseBothMusic();
  openBriefing();
}

void GameplayManager::waitfortraningpopup() {
  show(trainingNote, true);
  openBriefing();
}

// The argument is ignored; the task is the one at `_levelNumber`. The phase must be Intro before
// the intro is switched on, because its rig calls Playcutscene from onEnable and that returns at
// once in any other phase, leaving cutsceneoff unscheduled and the drive never started.
void GameplayManager::LoadMission(int /*missionno*/) {
  if (phase_ != PlayPhase::Briefing) return;  // a second tap of Start loads nothing more
  phase_ = PlayPhase::Intro;
  fadeThrough();
  show(hudnavigationsystem, false);
  show(cutsceneframe, true);
  show(missionsAlert, false);
  show(MainCamera, false);
  show(CutsceneCamera, true);
  holdCar();
  lastcutscenecameraposition = engine().scenes().findWithTag("LastCutscenePosition");
  show(lastcutscenecameraposition, false);
  // Last: switching the intro on starts its clock (Playcutscene).
  if (engine::SceneObject* intro = at(AllCutscenes, _levelNumber)) intro->setActive(true);
}

void GameplayManager::startlevelevent() {
  if (auto* a = ads()) a->HideRectBannerAd();
  logEvent("open_mode_strt_tsk_" + std::to_string(_levelNumber + 1));
}

void GameplayManager::SetBool() { pauseInOpenworld = true; }

// Publishes the methods under string names, after the base class has added its own. Renaming a
// method here leaves its string, which callers look up, unchanged. The entries capture `this`, so
// they must not be called once the manager is gone.
void GameplayManager::exposeOperations(engine::OperationTable& ops) {
  PlaySceneManager::exposeOperations(ops);
  auto op = [&](const char* name, void (GameplayManager::*fn)()) {
    ops.add(name, std::function<void()>([this, fn] { (this->*fn)(); }));
  };
  op("popupforlevel", &GameplayManager::popupforlevel);
  op("PopUpForLevelClosed", &GameplayManager::PopUpForLevelClosed);
  op("ShowLevelPopUp", &GameplayManager::ShowLevelPopUp);
  op("waitfortraningpopup", &GameplayManager::waitfortraningpopup);
  op("loadrandomlevels", &GameplayManager::loadrandomlevels);
  ops.add("LoadMission", std::function<void(int)>([this](int n) { LoadMission(n); }));
  op("startlevelevent", &GameplayManager::startlevelevent);
  op("SetBool", &GameplayManager::SetBool);
  op("LevelComplete", &GameplayManager::LevelComplete);
  op("LevelFailed", &GameplayManager::LevelFailed);
  op("popupnewlevel", &GameplayManager::popupnewlevel);
  op("restartonfail", &GameplayManager::restartonfail);
  op("TwoXSpeedRewardedAd", &GameplayManager::TwoXSpeedRewardedAd);
  op("LevelPause", &GameplayManager::LevelPause);
  op("LevelResume", &GameplayManager::LevelResume);
  op("sliderforsoundvalue", &GameplayManager::sliderforsoundvalue);
  op("sliderforMusicvalue", &GameplayManager::sliderforMusicvalue);
  ops.add("Playcutscene", std::function<void(float)>([this](float s) { Playcutscene(s); }));
  ops.add("waitforcompletingcutscen", std::function<void(float)>([this](float s) { waitforcompletingcutscen(s); }));
  op("cutsceneoff", &GameplayManager::cutsceneoff);
  ops.add("twoxSpeedforcutscenes", std::function<void(int)>([this](int s) { twoxSpeedforcutscenes(s); }));
  op("LevelEndCutscenesPlay", &GameplayManager::LevelEndCutscenesPlay);
}

}  // namespace game
