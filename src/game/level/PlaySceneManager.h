#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/hud/RecordBadge.h"
#include "game/level/StarTimes.h"
#include "game/missions/MissionHost.h"
#include "game/shell/ModeId.h"

namespace engine {
class AudioMixer;
class AudioSource;
class Image;
class Rigidbody;
class Slider;
class Text;
}  // namespace engine

namespace game {

class AdsManager;
class GhostRun;
class VehicleControl;

// Where a play scene's run stands, for the HUD, automation and the outcome rule.
enum class PlayPhase { FreeDriving, Briefing, Intro, Driving, End, Complete, Failed };
const char* playPhaseName(PlayPhase phase);

// What the story/arcade manager (GameplaylevelManager) and the open world's (GameplayManager)
// have in common: the car, the cameras, the panels and driving controls, the music pair, the
// memory tier, the control side, the police-light switches and the in-play audio. Both scene
// managers derive from it, so each of these lives once.
class PlaySceneManager : public engine::Component, public MissionHost {
 public:
  // The car, the cameras, the fade and the driving panels the missions switch are MissionHost's.


  // --- the car ---
  std::vector<ObjectRef> AllPoliceCars;  // one per garage car index
  engine::Ref<engine::Rigidbody> rb;

  // --- per-level (per-task) arrays ---
  std::vector<ObjectRef> AllmissionsPrefabs;
  std::vector<ObjectRef> AllSpawanPoints;
  std::vector<ObjectRef> AllCutscenes;
  std::vector<ObjectRef> AllEndCutscenes;

  // --- cameras and cutscene frame ---
  std::vector<ObjectRef> virtualcamerascutscene;
  ObjectRef lastcutscenecameraposition;

  // --- panels and controls ---
  ObjectRef missionsInstructions;
  ObjectRef LevelCompletePannel;
  ObjectRef levelFailedPannel;
  ObjectRef LevelPausePannel;
  ObjectRef minimap;
  ObjectRef minimapcamera;
  ObjectRef StratCounterobject;
  engine::Ref<engine::Image> fillbar;
  engine::Ref<engine::Text> pausecooins;
  ObjectRef leftcontrols, rightcontrols;
  ObjectRef Accelerationbtnleft, brakebtnleft, leftbtnleft, rightbtnleft;
  ObjectRef Accelerationbtnright, brakebtnright, leftbtnright, rightbtnright;
  ObjectRef sirenon, sirenoff;  // exactly one shown: sirenon while muted

  // --- audio ---
  engine::AudioMixer* audioMixer = nullptr;  // the engine's mixer outlives every scene
  engine::Ref<engine::Slider> soundslider;
  engine::Ref<engine::Slider> musicslider;
  engine::Ref<engine::AudioSource> musicwithinlevel;   // the in-mission track
  engine::Ref<engine::AudioSource> musicwithoutlevel;  // the free-driving track
  engine::Ref<engine::AudioSource> clicksound1;
  std::vector<ObjectRef> policeaudios;
  std::vector<ObjectRef> PoliceLights;
  bool withinlevel = false;
  bool withoutlevel = true;

  // --- world ---
  std::vector<ObjectRef> trafficsystem;

  // --- best times, stars and the ghost ---
  std::vector<StarTimes> starTimes;  // per level (task) index, from the level file
  // The complete card's line: the run's time and the best, the stars won, and "NEW BEST".
  engine::Ref<engine::Text> resultTimes;
  engine::Ref<StarRow> resultStars;
  ObjectRef newBestNote;
  engine::Ref<GhostRun> ghost;
  // Where the level (task) is briefed or offered: its record before the run, none shown while it
  // has none.
  std::vector<RecordBadge> keptRecords;

  // --- operations both managers offer unchanged ---
  void checkcontrolside();
  void switchcontrolleft();
  void switchcontrolright();
  void btnclicksound1();
  void policelightson();
  void policelightsoff();
  void waittoturnofffade();
  void callTWOxReward();
  void Call200RewardCoins();
  void TWOxReward();
  void Give200RewardCoins();
  void home();

  // LevelHooks
  void showFadeinout() override;

  // Starts the intro cutscene's clock: it ends `seconds` later (scaled time).
  virtual void Playcutscene(float seconds) = 0;
  // The pause panel and its sliders; each manager pauses and sets the sound its own way.
  virtual void LevelPause() = 0;
  virtual void LevelResume() = 0;
  virtual void sliderforsoundvalue() = 0;
  virtual void sliderforMusicvalue() = 0;
  // The open world's rewarded cutscene speed-up (reward code 9); level scenes offer none.
  virtual void rewardedCutsceneSpeedUp() {}

  // --- the player's car, as mission components hold and free it (MissionHost) ---
  void holdCar() override;
  void freeCar() override;
  void setCarDrag(float drag) override;
  void zeroCarInputs() override;
  // Deactivates the car, moves it to `spawn`'s pose and activates it again.
  void placeCarAt(const ObjectRef& spawn);

  // The element of `list` at `index`; out of range (or a dead object) reads as none.
  static engine::SceneObject* at(const std::vector<ObjectRef>& list, int index);

  PlayPhase phase() const { return phase_; }
  // The player drives: a level's or task's drive (in the open world free driving too), not
  // paused and with no cutscene on screen. Briefings, intros, arrests, end cutscenes and result
  // panels are not play; the timed interstitial counts only this time.
  bool playerDriving() const;
  // The pause panel is up (time stands still).
  bool paused() const { return paused_; }
  // The countdown in seconds once this run has started it (held while paused and after the
  // result), else a negative value.
  float timerSeconds() const;
  // The level (or task) index this run plays.
  virtual int levelIndex() const = 0;
  // The live manager of the running play scene, whichever kind it is.
  static PlaySceneManager* current();

  // How long an end cutscene runs before the result; the end rigs' camera keys span it.
  static constexpr float kEndCutsceneSeconds = 7.0f;

  void onUpdate() override;
  void exposeOperations(engine::OperationTable& ops) override;

 protected:
  // Registers what the rewards both managers offer pay: the result panels' coins (in the
  // selected mode's manager only) and the chase camera's car reset.
  void registerRewards();
  static constexpr int kCompletionCoins = 2000;  // a level or task completed
  PlayPhase phase_ = PlayPhase::FreeDriving;
  bool paused_ = false;
  // Set once the run's outcome is decided (end cutscene started, or failed): further
  // completions and failures of the same run are ignored.
  bool outcomeDecided_ = false;
  // A new result panel: its double reward and extra coins may each be paid once.
  void newResultOffers();
  // The pause panel covers whatever was up; resume brings exactly that back.
  struct BeforePause {
    bool controls = false;
    bool timer = false;
  };
  BeforePause beforePause_;
  void rememberBeforePause();

 private:
  // Each rewarded coin offer pays once per result.
  void payOnce(bool& paid, std::int32_t coins);
  bool twoTimesPaid_ = false;
  bool extraCoinsPaid_ = false;

 protected:

  // Escape and the gamepad's Start pause and resume in the phases `pausable` allows; a window
  // that loses the focus while the player drives a level or task pauses, as a phone would.
  virtual bool pausable() const = 0;
  // Whether driving about between tasks is play (the open world) or only the wait before a
  // level's briefing (the level scenes).
  virtual bool freeDrivingIsPlay() const { return false; }

  AdsManager* ads() const;
  void logEvent(const std::string& name) const;
  VehicleControl* carScript() const;
  engine::SettingsStore& store() const { return engine().settings(); }

  // The run's drive begins: its ghost (if the level has a best and the setting is on) races it
  // and its own track is recorded.
  void startGhost(ModeId mode, int index);
  // The run's drive is over (goal or failure): the ghost goes.
  void stopGhost();
  // The seconds this run took from the countdown's start, its stars, kept as the level's best
  // when faster (its ghost track with it) and shown on the complete card. Call it inside the
  // result's store batch, so the record lands with the rest of the result.
  void recordRun(ModeId mode, int index);
  // The kept record of level (task) `index` on the briefing and the offer.
  void showKeptRecord(ModeId mode, int index);

  // The memory tier on the cameras' far clip, the minimap and the traffic.
  void applyMemoryTier();
  // Picks AllPoliceCars[index], activates it and takes its rigid body.
  void selectCar(int index);

  // A black fade over the screen that clears itself after a few seconds.
  void fadeThrough();
  // From a cutscene back to the drive: the mission's music, the chase camera and the
  // navigation HUD, under a fade.
  void backToTheDrive();

  // The music pair: which track is current; both paused or the current one played.
  void setCurrentTrack(bool inMission);
  void pauseBothMusic();
  void resumeCurrentMusic();
  void setMusicVolume(float volume);
  // Stored "MusicValue" tests against the mute threshold.
  bool musicAtOrBelowMute() const;
  bool musicBelowMute() const;
  void setCameraListeners(bool mainCamera, bool cutsceneCamera);
  void setMainListener(bool enabled);
  void setCutsceneListener(bool enabled);
  void showMuteIndicator(bool muted);
  void setSirenVolume(float decibels);
  void setListenerVolume(float volume);
  void setAudioPaused(bool paused);
  void resetFillbar();
  // The sound slider and the global listener volume back to the stored "SoundValue".
  void restoreStoredSound();
  // Switches the audio source on each of `objects` (those that have one) on or off.
  static void enableAudioSourcesOn(const std::vector<ObjectRef>& objects, bool enabled);
  void enableMusicSources(bool enabled);
  // The rank badge of the result panels, from the balance now.
  static void showRank();
  // The car's light bar and siren, and the scene's police lights.
  void switchPoliceLights(bool on);
  void startTimer();
  void stopTimer();
  void setTimerRunning(bool running);
  bool timerRunning() const;
};

}  // namespace game
