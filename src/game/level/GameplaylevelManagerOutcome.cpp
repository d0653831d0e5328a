// How a level ends: completion with its payment and progress, failure, the result panels'
// buttons and their rewarded offers.
#include "engine/audio/AudioSource.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameplaylevelManager.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace game {

namespace {

constexpr int kNewCarIndex = 1;

}  // namespace

void GameplaylevelManager::LevelComplete() {
  _LevelComplete();
  setListenerVolume(0);
}

bool GameplaylevelManager::newCarOffered() const {
  return keys::BackToGarage.get(store()) != 1 && !keys::VehicleStatus::owned(store(), kNewCarIndex);
}

void GameplaylevelManager::_LevelComplete() {
  // One result per play: a failed level is not paid, a paid one is not paid again.
  if (progressStored_ || phase_ == PlayPhase::Failed) return;
  progressStored_ = true;
  outcomeDecided_ = true;
  const int played = LevelNum;
  phase_ = PlayPhase::Complete;
  stopTimer();
  setListenerVolume(0);
  if (LevelNum >= levelCount - 1) show(nextbtnNew, false);
  setCurrentTrack(false);
  pauseBothMusic();
  show(StratCounterobject, false);
  resetFillbar();
  show({cutsceneframe, Fadeinout}, false);
  show(MainCamera, true);
  show(CutsceneCamera, false);
  if (engine::SceneObject* end = at(AllEndCutscenes, LevelNum)) end->setActive(false);
  show({LevelEndCameras, missionsUIPanel, missionsInstructions}, false);

  show(LevelCompletePannel, true);
  show(arcadeOnlyOffers, !storyMode());
  show({CarControllerCanvas, InGameCanvas}, false);
  holdCar();
  show(Fadeinout, true);
  showRank();  // the badge reads the balance before this level's payment
  {
    auto result = store().batch();  // the progress, the coins and the level's record land together
    recordRun(mode(), played);
    const IntKey& progress = storyMode() ? keys::StoryModeLevels : keys::ArcadeModeLevels;
    if (LevelNum < levelCount) {
      LevelNum += 1;
      recordLevelPassed(store(), progress, levelCount, LevelNum - 1);
    }
    addCoins(store(), kCompletionCoins);
  }

  reportCompletion();
  if (storyMode() && played == 0 && newCarOffered()) show(GreatJobPanel, true);  // after the first story level
  if (auto* a = ads()) a->ShowInterstitialAd();
}

void GameplaylevelManager::reportCompletion() {
  flipflop = !flipflop;
  if (!flipflop)
    logEvent((storyMode() ? "story_mode_com_Lvl_" : "arcade_mode_com_Lvl_") + std::to_string(LevelNum));
}

void GameplaylevelManager::LevelFailed() {
  if (outcomeDecided_) return;
  outcomeDecided_ = true;
  phase_ = PlayPhase::Failed;
  stopTimer();
  stopGhost();
  setCurrentTrack(false);
  pauseBothMusic();
  show(StratCounterobject, false);
  enableMusicSources(false);

  show(levelFailedPannel, true);
  show({CarControllerCanvas, InGameCanvas, missionsUIPanel, missionsInstructions}, false);
  if (engine::SceneObject* mission = at(AllmissionsPrefabs, LevelNum)) mission->setActive(false);
  holdCar();
  showRank();
  resetFillbar();

  const std::string number = std::to_string(LevelNum + 1);
  if (storyMode())
    logEvent("story_mode_fail_Lvl_" + number);
  else if (arcadeMode())
    logEvent("arcade_mode_fail_Lvl_" + number);
  if (auto* a = ads()) {
    a->ShowInterstitialAd();
    a->ShowRectBannerAd();
  }
}

void GameplaylevelManager::restartonfail() {
  engine().time().setTimeScale(1);
  setAudioPaused(false);
  setCurrentTrack(false);
  if (auto* without = musicwithoutlevel.get()) without->play();
  if (auto* within = musicwithinlevel.get()) within->pause();
  if (auto* a = ads()) a->HideRectBannerAd();
  if (storyMode())
    engine().scenes().loadScene(scenes::kStory);
  else if (arcadeMode())
    engine().scenes().loadScene(scenes::kArcade);
}

void GameplaylevelManager::OnNext() {
  if (engine::Scene* scene = engine().scenes().activeScene()) engine().scenes().loadScene(scene->buildIndex());
}

void GameplaylevelManager::loadnewmode() {
  ModeSelected = ModeId::OpenWorld;  // as the menu's free-mode button sets it
  engine().scenes().loadScene(scenes::kOpenWorld);
}

void GameplaylevelManager::SkipLevel() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::SkipLevel, "Ad_On_SkipLevel");
}

void GameplaylevelManager::NewCarUnlock() {
  if (auto* a = ads()) a->AskRewardedVideo(RewardCode::NewCarUnlock, "Ad_On_NewCarUnlock");
}

void GameplaylevelManager::_SkipLevel() {
  if (progressStored_) return;  // one skip, and none after a paid completion
  progressStored_ = true;
  engine().time().setTimeScale(1);
  setAudioPaused(false);
  if (engine::Scene* scene = engine().scenes().activeScene()) engine().scenes().loadScene(scene->buildIndex());
  if (auto* ui = engine().module<engine::UiModule>())
    if (engine::Selectable* selected = ui->selected()) selected->setInteractable(false);  // no second tap
  if (auto* a = ads()) a->HideRectBannerAd();
  const IntKey& progress = storyMode() ? keys::StoryModeLevels : keys::ArcadeModeLevels;
  if (LevelNum < levelCount) {
    LevelNum += 1;
    recordLevelPassed(store(), progress, levelCount, LevelNum - 1);
  }
}

// The claim gives the second car, selects it for the next level and pays the completion's
// coins once more, all in one write; the progress stays where the completion put it, so the
// next level is the one after the level just played.
void GameplaylevelManager::_NewCarUnlock() {
  if (newCarClaimed_ || phase_ != PlayPhase::Complete || !newCarOffered()) return;
  newCarClaimed_ = true;
  logEvent("User_Click_Claim_Btn_After_Lvl1");
  {
    auto claim = store().batch();
    keys::BackToGarage.set(store(), 1);
    keys::VehicleStatus::setOwned(store(), kNewCarIndex);
    keys::SelectedCar.set(store(), kNewCarIndex);
    addCoins(store(), kCompletionCoins);
  }
  reportCompletion();
  show(GreatJobPanel, false);
  if (engine::Text* notice = newCarNotice.get()) {
    const engine::SceneObject* car = at(AllPoliceCars, kNewCarIndex);
    notice->text = "NEW CAR: " + (car ? car->name() : std::string("POLICE CAR"));
    notice->object().setActive(true);
  }
}

void GameplaylevelManager::EventOnSkip() { logEvent("Clicked_On_SkipBtn"); }

void GameplaylevelManager::raiseInstruction(const std::string& text) {
  if (instructionAfterTaskComplete) instructionAfterTaskComplete->raise(text);
}

void GameplaylevelManager::LevelPartiallyCompleteNotification() { raiseInstruction("Arrest the second vehicle"); }
void GameplaylevelManager::LevelCompleteNotification() { raiseInstruction("GOTO THE POLICE STATION"); }

}  // namespace game
