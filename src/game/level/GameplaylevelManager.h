#pragma once
#include <vector>

#include "engine/core/EventChannel.h"
#include "game/level/PlaySceneManager.h"

namespace game {

class storymodelevels;

// The story and arcade scenes' manager: it runs one level from the briefing through the intro
// cutscene, the driving, pause and resume, to the end cutscene and the result panels with
// their rewarded offers. Mission components, the car's hooks, the timer and the reward
// dispatch reach it through `instance`.
class GameplaylevelManager : public PlaySceneManager {
 public:
  static inline engine::Ref<GameplaylevelManager> instance;

  // --- level state ---
  int LevelNum = 0;
  bool flipflop = false;
  // Levels of this scene's mode (20 story, 10 arcade): a stored "Level" at or past it plays
  // the last one.
  int levelCount = 0;

  // --- scene objects of the level scenes only ---
  ObjectRef dummypolicecar;
  ObjectRef LevelEndCameras;
  ObjectRef missionsUIPanel;
  ObjectRef missionsAlerts;
  ObjectRef GreatJobPanel;
  // "NEW CAR: <name>" on the complete panel once the new car is claimed.
  engine::Ref<engine::Text> newCarNotice;
  ObjectRef nextbtnNew;
  ObjectRef twoxrewardbtn;
  // The result panels' double-reward and +200 offers; story mode never pays them, so it hides
  // them.
  std::vector<ObjectRef> arcadeOnlyOffers;
  std::vector<engine::Ref<engine::AudioSource>> sources;
  engine::EventChannel<std::string>* instructionAfterTaskComplete = nullptr;

  // --- start and mission load (3.1) ---
  void loadrandomlevels();
  void LoadMission(int missionno);
  void startlevelevent();

  // --- outcome (3.2) ---
  void LevelComplete();
  void _LevelComplete();
  void LevelFailed() override;
  void restartonfail();
  void OnNext();
  void loadnewmode();
  void SkipLevel();
  void NewCarUnlock();
  void _SkipLevel();
  void _NewCarUnlock();
  void EventOnSkip();
  void LevelPartiallyCompleteNotification() override;
  void LevelCompleteNotification() override;

  // --- pause and in-play settings (3.3) ---
  void LevelPause() override;
  void LevelResume() override;
  void AudioListenerValue();
  void sliderforsoundvalue() override;
  void sliderforMusicvalue() override;

  // --- cutscenes (3.4) ---
  void Playcutscene(float value) override;
  void cutsceneoff();
  void twoxSpeedforcutscenes(int speednew);
  void twoexbuttonactive();
  void CutSceneOffRewarded();
  void LevelEndCutscenesPlay() override;

  // Whether the intro cutscene is running (the rewarded skip and speed-up act only then).
  bool introRunning() const { return phase_ == PlayPhase::Intro; }
  int levelIndex() const override { return LevelNum; }

  void onCreate() override;
  void onStart() override;
  void exposeOperations(engine::OperationTable& ops) override;

 private:
  bool storyMode() const;
  ModeId mode() const { return storyMode() ? ModeId::StoryMode : ModeId::ArcadeMode; }
  bool pausable() const override;
  // The first level's new-car offer stands while the second car is neither owned nor claimed.
  bool newCarOffered() const;
  bool arcadeMode() const;
  void raiseInstruction(const std::string& text);
  // The completion's analytics event, sent on every second completion of the scene.
  void reportCompletion();
  // The story briefing the level's mission carries, if it has one: it plays through the first
  // part of the intro and is put away however the intro ends.
  storymodelevels* levelBriefing() const;
  // Sources a speed-up silenced, given back when the intro ends.
  std::vector<engine::Ref<engine::AudioSource>> spedUpSilenced_;
  std::vector<engine::Ref<engine::SceneObject>> spedUpSirens_;
  bool spedUp_ = false;
  void restoreSpedUpSound();
  // A play stores its result once: its completion (or skip) and its new-car claim.
  bool progressStored_ = false;
  bool newCarClaimed_ = false;
};

}  // namespace game
