// The level scenes' start: the start sequence, the briefing and the mission load.
#include "game/level/GameplaylevelManager.h"

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Operations.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardPayments.h"
#include "game/level/LevelSelection.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace game {

bool GameplaylevelManager::storyMode() const { return ModeSelected == ModeId::StoryMode; }
bool GameplaylevelManager::arcadeMode() const { return ModeSelected == ModeId::ArcadeMode; }

// Runs the set-up that others depend on: `instance` is what mission components look the manager up
// by, and the payers tie each reward code to the method that grants it. NewCarUnlock and SkipLevel
// only ask for the video; the underscored methods registered here do the granting.
void GameplaylevelManager::onCreate() {
  instance = this;
  registerLevelManager(*this);
  registerRewards();
  RewardPayments::registerPayer(RewardCode::NewCarUnlock, *this, [this] { _NewCarUnlock(); });
  RewardPayments::registerPayer(RewardCode::SkipLevel, *this, [this] { _SkipLevel(); });
  // A skip that arrives after the intro has ended has nothing left to skip.
  RewardPayments::registerPayer(RewardCode::SkipIntro, *this, [this] {
    if (introRunning()) cutsceneoff();
  });
}

void GameplaylevelManager::onStart() {
  // The list is built once per start, after clearing, so a repeated start leaves no duplicates.
  // The intro's speed-up and twoexbuttonactive walk it, and sources created later are not in it.
  sources.clear();
  engine().scenes().forEachObject([this](engine::SceneObject& o) {
    for (auto* source : o.getComponents<engine::AudioSource>()) sources.emplace_back(source);
  });

  // A count set on the scene wins, and otherwise there is one level per mission prefab. LevelNum
  // is zero-based: with 20 levels a stored 20 gives 19, the last entry.
  if (levelCount <= 0) levelCount = static_cast<int>(AllmissionsPrefabs.size());
  // A "Level" past the last level (after the last one was completed or skipped) replays the
  // last one; the stored value is left as it is.
  LevelNum = levelToPlay(store(), levelCount);
  resetFillbar();
  applyMemoryTier();

  // Setting the value without notifying moves the handle but does not run the slider's change
  // handler, which would write the setting back to the store.
  if (auto* slider = soundslider.get()) slider->setValueWithoutNotify(keys::SoundValue.get(store()));
  setListenerVolume(soundslider ? soundslider->value() : 0.0f);
  if (auto* slider = musicslider.get()) slider->setValueWithoutNotify(keys::MusicValue.get(store()));
  setMusicVolume(soundslider ? soundslider->value() : 0.0f);
  const bool muted = musicAtOrBelowMute();
  showMuteIndicator(muted);
  if (muted) setCameraListeners(false, false);

  setCurrentTrack(false);
  pauseBothMusic();

  selectCar(carToDrive(store(), static_cast<int>(AllPoliceCars.size())));
  checkcontrolside();

  // The level starts silent; the briefing's Start (or resume, or the sound slider) brings the
  // sound back.
  setListenerVolume(0);
  // The siren's scale differs from the listener's: 0 is its full level (kSirenFull in the pause
  // code), so the silence here comes from the listener volume set just before.
  setSirenVolume(0);
  if (auto* a = ads()) a->HideRectBannerAd();
  loadrandomlevels();
}

// Nothing is picked at random: this sets up the briefing for the level already in LevelNum. The
// Briefing phase it sets is the one LoadMission requires, so it has to run before Start can do
// anything.
void GameplaylevelManager::loadrandomlevels() {
  phase_ = PlayPhase::Briefing;
  show(twoxrewardbtn, true);
  if (auto* bar = fillbar.get()) bar->fillAmount = 1;
  setCurrentTrack(true);
  pauseBothMusic();
  show({levelFailedPannel, LevelCompletePannel}, false);
  show(InGameCanvas, true);
  show(CarControllerCanvas, false);
  // Switching the mission on triggers onEnable on its components, which is when LevelComponents
  // publishes the task texts and may replace LevelEndCameras. An index without a prefab is
  // skipped.
  if (engine::SceneObject* mission = at(AllmissionsPrefabs, LevelNum)) mission->setActive(true);
  showKeptRecord(mode(), LevelNum);
  show({missionsUIPanel, missionsAlerts}, true);
  holdCar();
  if (auto* a = ads()) a->ShowRectBannerAd();
}

// The argument is ignored; LevelNum alone decides which intro plays.
void GameplaylevelManager::LoadMission(int /*missionno*/) {
  if (phase_ != PlayPhase::Briefing) return;  // a second tap of Start loads nothing more
  // Entering Intro is what lets cutsceneoff, the speed-up and the rewarded skip act; in other
  // phases they return without effect.
  phase_ = PlayPhase::Intro;
  fadeThrough();
  show(hudnavigationsystem, false);
  show(cutsceneframe, true);
  if (engine::SceneObject* intro = at(AllCutscenes, LevelNum)) intro->setActive(true);
  show(missionsAlerts, false);
  show(MainCamera, false);
  show(CutsceneCamera, true);
  holdCar();
  lastcutscenecameraposition = engine().scenes().findWithTag("LastCutscenePosition");
  show(lastcutscenecameraposition, false);

  // A load that finds the flag at anything but 1 shows no ad and only sets it, so the interstitial
  // starts with the following load. The flag is stored, so this carries over between scenes.
  if (keys::objectiveAD.get(store()) == 1) {
    if (auto* a = ads()) a->ShowInterstitialAd();
  } else {
    keys::objectiveAD.set(store(), 1);
  }
}

void GameplaylevelManager::startlevelevent() {
  if (auto* a = ads()) a->HideRectBannerAd();
  // Event names count from 1 while LevelNum counts from 0, so index 4 is reported as level 5.
  const std::string number = std::to_string(LevelNum + 1);
  if (storyMode())
    logEvent("Start_Story_Level_" + number);
  else if (arcadeMode())
    logEvent("Start_Arcade_Level_" + number);
}

// The End, Complete and Failed phases answer no, which keeps the pause panel away from the end
// cutscene and the result panels. LevelPause tests only paused_, so this question belongs to its
// caller.
bool GameplaylevelManager::pausable() const {
  return phase_ == PlayPhase::Briefing || phase_ == PlayPhase::Intro || phase_ == PlayPhase::Driving;
}

void GameplaylevelManager::exposeOperations(engine::OperationTable& ops) {
  PlaySceneManager::exposeOperations(ops);
  auto op = [&](const char* name, void (GameplaylevelManager::*fn)()) {
    // fn is captured by value because it is a parameter of the helper and is gone once op returns.
    // The captured `this` means an entry may be called only while the manager exists.
    ops.add(name, std::function<void()>([this, fn] { (this->*fn)(); }));
  };
  op("loadrandomlevels", &GameplaylevelManager::loadrandomlevels);
  ops.add("LoadMission", std::function<void(int)>([this](int n) { LoadMission(n); }));
  op("startlevelevent", &GameplaylevelManager::startlevelevent);
  op("LevelComplete", &GameplaylevelManager::LevelComplete);
  op("_LevelComplete", &GameplaylevelManager::_LevelComplete);
  op("LevelFailed", &GameplaylevelManager::LevelFailed);
  op("restartonfail", &GameplaylevelManager::restartonfail);
  op("OnNext", &GameplaylevelManager::OnNext);
  op("loadnewmode", &GameplaylevelManager::loadnewmode);
  op("SkipLevel", &GameplaylevelManager::SkipLevel);
  op("NewCarUnlock", &GameplaylevelManager::NewCarUnlock);
  // The underscored entries grant the reward directly, whereas the plain names above go through
  // the rewarded video first.
  op("_SkipLevel", &GameplaylevelManager::_SkipLevel);
  op("_NewCarUnlock", &GameplaylevelManager::_NewCarUnlock);
  op("EventOnSkip", &GameplaylevelManager::EventOnSkip);
  op("LevelPartiallyCompleteNotification", &GameplaylevelManager::LevelPartiallyCompleteNotification);
  op("LevelCompleteNotification", &GameplaylevelManager::LevelCompleteNotification);
  op("LevelPause", &GameplaylevelManager::LevelPause);
  op("LevelResume", &GameplaylevelManager::LevelResume);
  op("AudioListenerValue", &GameplaylevelManager::AudioListenerValue);
  op("sliderforsoundvalue", &GameplaylevelManager::sliderforsoundvalue);
  op("sliderforMusicvalue", &GameplaylevelManager::sliderforMusicvalue);
  ops.add("Playcutscene", std::function<void(float)>([this](float s) { Playcutscene(s); }));
  op("cutsceneoff", &GameplaylevelManager::cutsceneoff);
  ops.add("twoxSpeedforcutscenes", std::function<void(int)>([this](int s) { twoxSpeedforcutscenes(s); }));
  op("twoexbuttonactive", &GameplaylevelManager::twoexbuttonactive);
  op("CutSceneOffRewarded", &GameplaylevelManager::CutSceneOffRewarded);
  op("LevelEndCutscenesPlay", &GameplaylevelManager::LevelEndCutscenesPlay);
}

}  // namespace game
