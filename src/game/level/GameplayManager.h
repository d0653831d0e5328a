#pragma once
#include <string>
#include <vector>

#include "engine/core/EventChannel.h"
#include "game/level/PlaySceneManager.h"

namespace game {

// The open world's manager: the player drives freely through town while a pop-up offers the
// next task of the chain; an accepted task runs from its briefing through the intro cutscene,
// the driving and the end cutscene to a result panel, and the chain moves on. The pop-up's
// countdown, mission components, the car's hooks, the timer and the reward dispatch reach it
// through `instance`.
class GameplayManager : public PlaySceneManager {
 public:
  static inline engine::Ref<GameplayManager> instance;

  // --- scene objects of the open world only ---
  ObjectRef missionUIPanel;  // the task line of the HUD
  ObjectRef missionsAlert;   // the briefing
  ObjectRef trainingNote;    // the briefing's first-time part
  std::vector<ObjectRef> LevelEndCutscenesvirtualcameras;
  ObjectRef levelpopupcomming;  // the pop-up that offers the next task
  ObjectRef popUpButton;        // brings the pop-up back while none is offered
  ObjectRef TWOxSPEED;          // the intro's rewarded speed-up
  ObjectRef twooxrewardbtn;
  engine::Ref<engine::AudioSource> Sound;
  ObjectRef loadingcanvas;
  bool pauseInOpenworld = false;
  // The tasks' names, for the pop-up and the briefing (raised on `taskOffer`).
  std::vector<std::string> taskNames;
  engine::EventChannel<std::string>* taskOffer = nullptr;

  // --- the task chain ---
  void popupforlevel();
  void PopUpForLevelClosed();
  void ShowLevelPopUp();
  void waitfortraningpopup();
  void loadrandomlevels();
  void LoadMission(int missionno);
  void startlevelevent();
  void SetBool();

  // --- outcome ---
  void LevelComplete();
  void LevelFailed() override;
  void popupnewlevel();
  void restartonfail();
  void TwoXSpeedRewardedAd();

  // --- pause and in-play settings ---
  void LevelPause() override;
  void LevelResume() override;
  void sliderforsoundvalue() override;
  void sliderforMusicvalue() override;

  // --- cutscenes ---
  void Playcutscene(float wtcs) override;
  void waitforcompletingcutscen(float value);
  void cutsceneoff();
  void twoxSpeedforcutscenes(int speednew);
  void LevelEndCutscenesPlay() override;
  void rewardedCutsceneSpeedUp() override;

  // Tasks in the chain; the stored index wraps to 1 after the last one.
  int taskCount() const { return static_cast<int>(AllmissionsPrefabs.size()); }
  int levelIndex() const override { return _levelNumber; }
  // The pop-up is up, counting down to accept the next task.
  bool offering() const;

  void onCreate() override;
  void onStart() override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  static inline int _levelNumber = 0;

  bool pausable() const override;
  bool freeDrivingIsPlay() const override { return true; }
  // A stored task index the chain cannot play reads as the chain's own: below 0 the first
  // task, past the last one the task the chain wraps to.
  int taskToPlay(int stored) const;
  void offerTask();
  // The briefing's common part: the HUD's driving controls away, the briefing up, the car held.
  void openBriefing();
  // Leaves a result panel for free driving with the sound and music back.
  void backToTown();
};

}  // namespace game
