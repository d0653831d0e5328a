// The open world's chain of tasks in the scene as `patrol --scene 2` builds it: the pop-up and
// its countdown, the briefings, completion, failure, restart, pause and the stored progress.
#include <filesystem>

#include "PlayFixture.h"
#include "content/town/DataDirectory.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Text.h"
#include "game/level/GameplayManager.h"
#include "game/level/GameplaylevelManager.h"
#include "game/level/timer.h"
#include "game/missions/CheckPoints.h"
#include "game/shell/ModeId.h"
#include "game/shell/StoredKeys.h"

namespace {

using game::GameplayManager;
using game::PlayPhase;
namespace keys = game::keys;

// Drives the task chain through the manager's own calls, the ones behind the HUD's buttons, and
// lets simulated time play the cutscenes. The data folder carries the process id so that parallel
// runs stay apart.
struct OpenWorldTasks : PlayFixture {
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("patrol-openworld-tasks-" + std::to_string(::getpid()));

  void SetUp() override {
    PlayFixture::SetUp();
    content::setDataDirectory(dataDir);
    content::registerScenes(engine);
    engine.device().overrideSystemMemoryMB(2200);  // no traffic in the way
    engine.device().setOnline(false);  // offline: no timed interstitial stops the clock
    // Chosen before the scene loads, so that the manager starts in the open world's mode.
    game::MainManager::ModeSelected = game::ModeId::OpenWorld;
  }
  void TearDown() override {
    content::setDataDirectory({});
    std::filesystem::remove_all(dataDir);
  }
  void load() {
    engine.scenes().loadScene(game::scenes::kOpenWorld);
    step(2);
    ASSERT_EQ(engine.scenes().activeScene()->buildIndex(), game::scenes::kOpenWorld);
    ASSERT_TRUE(GameplayManager::instance);
  }
  // Goes through the static instance each time, because a load or a restart puts a new manager in
  // place; a kept reference would point at the old one.
  GameplayManager& m() { return *GameplayManager::instance; }
  engine::SettingsStore& store() { return engine.settings(); }
  const std::vector<std::string>& events() { return game::AdsManager::GetInstance()->loggedEvents(); }
  bool logged(const std::string& name) {
    const auto& e = events();
    return std::find(e.begin(), e.end(), name) != e.end();
  }
  // True only if the object and all its parents are active. An empty reference counts as not
  // shown.
  bool shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
  std::string popUpText() {
    return engine.scenes().findByPath("LevelPanels/TaskOffer/Countdown")->getComponent<engine::Text>()->text;
  }
  std::string offeredTask() {
    return engine.scenes().findByPath("LevelPanels/TaskOffer/Task")->getComponent<engine::Text>()->text;
  }
  engine::SceneObject& car() { return *engine.scenes().findWithTag("Player"); }
  void teleport(engine::SceneObject& to, engine::Vec3 offset) {
    car().transform().setPosition(to.transform().position() + offset);
    // Without this the car would carry its old speed along and could leave the place before the
    // checkpoint has noticed it.
    car().getComponent<engine::Rigidbody>()->setVelocity(engine::Vec3(0.0f));
  }

  // From the offer to the driving: accepted, started from the briefing, the intro played out.
  void startTask() {
    m().popupforlevel();
    ASSERT_EQ(m().phase(), PlayPhase::Briefing);
    // SetBool marks the task as started, which is what lets a later pause stop the countdown;
    // PausingOnlyStopsTheCountdownOnceTheTaskHasBeenStarted depends on it.
    m().SetBool();
    m().LoadMission(m().levelIndex());
    m().startlevelevent();
    ASSERT_EQ(m().phase(), PlayPhase::Intro);
    // Long enough for the intro to play out; the phase check after it fails here, and not
    // somewhere later, if the intro grows longer.
    seconds(8.5);
    ASSERT_EQ(m().phase(), PlayPhase::Driving);
  }
  // The car at each checkpoint of the running task in turn, until the end cutscene starts.
  void driveThroughCheckpoints() {
    // The phase ends the loop once the last checkpoint is taken. The limit of 20 rounds stops it
    // if a checkpoint never registers the car.
    for (int guard = 0; guard < 20 && m().phase() == PlayPhase::Driving; ++guard) {
      game::CheckPoints* chain = game::CheckPoints::instance.get();
      ASSERT_NE(chain, nullptr);
      // Read anew each round, because CP_Index moves on when the car enters a checkpoint.
      engine::SceneObject* gate = chain->checkPoints[chain->CP_Index].get();
      // A little above the checkpoint, so the car is inside its volume without being sunk into the
      // road. The steps after it give the physics time to report the contact.
      teleport(*gate, {0, 0.6f, 0});
      step(3);
      teleport(*gate, {0, 30, 0});  // out of the volume
      step(3);
    }
  }
  void completeTask() {
    startTask();
    driveThroughCheckpoints();
    ASSERT_EQ(m().phase(), PlayPhase::End);
    // Covers the end cutscene, after which the manager pays out and shows the result.
    seconds(7.2);
    ASSERT_EQ(m().phase(), PlayPhase::Complete);
  }
};

TEST_F(OpenWorldTasks, AFreshInstallOffersTaskZeroAndItsFirstBriefingIsTheTrainingOne) {
  load();
  EXPECT_EQ(m().levelIndex(), 0);
  EXPECT_EQ(m().phase(), PlayPhase::FreeDriving);
  EXPECT_TRUE(m().offering());
  EXPECT_EQ(offeredTask(), "ROOKIE DRILL");
  EXPECT_EQ(keys::inlevel.get(store()), "False");
  // The number in the start event goes up at each stage: loading with task 0 on offer logs 0, and
  // starting that task logs 1.
  EXPECT_TRUE(logged("open_mode_strt_tsk_0"));
  EXPECT_EQ(game::timer::instance->timerIsRunning, false);

  m().popupforlevel();
  EXPECT_EQ(m().phase(), PlayPhase::Briefing);
  // Accepting the first offer stores that the training briefing has been seen. Other tests set
  // this key beforehand to get the ordinary briefing.
  EXPECT_EQ(keys::Firsttime.get(store()), 1);
  EXPECT_TRUE(shown(m().missionsAlert));
  EXPECT_TRUE(shown(m().trainingNote));
  EXPECT_FALSE(shown(m().CarControllerCanvas));
  EXPECT_FALSE(m().offering());
  m().LoadMission(0);
  m().startlevelevent();
  EXPECT_TRUE(logged("open_mode_strt_tsk_1"));
  // The stored flag is not checked at once but after half a second, within which it must have
  // changed. It is the text "True" or "False", not a number.
  seconds(0.5);
  EXPECT_EQ(keys::inlevel.get(store()), "True");
}

TEST_F(OpenWorldTasks, ThePopUpCountsSixSecondsDownAndAcceptsByItself) {
  keys::Firsttime.set(store(), 1);
  load();
  std::vector<std::string> seen;
  // The text is read before each second passes, so the first entry is the 6. The seventh round is
  // one more than expected: a countdown that ran on to 0 would add an entry and fail the
  // comparison.
  for (int i = 0; i < 7 && m().offering(); ++i) {
    seen.push_back(popUpText());
    seconds(1);
  }
  const std::vector<std::string> expected = {
      "Auto Accepting Mission in 6 Seconds", "Auto Accepting Mission in 5 Seconds",
      "Auto Accepting Mission in 4 Seconds", "Auto Accepting Mission in 3 Seconds",
      "Auto Accepting Mission in 2 Seconds", "Auto Accepting Mission in 1 Seconds"};
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(m().offering());
  EXPECT_EQ(m().phase(), PlayPhase::Briefing);
  EXPECT_FALSE(shown(m().trainingNote)) << "the training briefing was seen before";
  EXPECT_TRUE(m().twooxrewardbtn->activeSelf());
}

TEST_F(OpenWorldTasks, AClosedPopUpComesBackAfterSixtySecondsButNotWhilePaused) {
  load();
  m().PopUpForLevelClosed();
  EXPECT_FALSE(m().offering());
  EXPECT_TRUE(shown(m().popUpButton)) << "the player can bring it back sooner";
  // The wait adds up only unpaused time: 30 + 29 = 59 seconds are still too few, and another 1.5
  // make 60.5 and bring the offer back. If the 60 paused seconds counted, it would have returned
  // already.
  seconds(30);
  m().LevelPause();
  seconds(60);
  EXPECT_FALSE(m().offering()) << "time stands still while paused";
  m().LevelResume();
  seconds(29);
  EXPECT_FALSE(m().offering());
  seconds(1.5);
  EXPECT_TRUE(m().offering());
  EXPECT_FALSE(shown(m().popUpButton));
  EXPECT_EQ(popUpText(), "Auto Accepting Mission in 6 Seconds") << "the countdown starts over";
}

TEST_F(OpenWorldTasks, CompletingATaskPaysMovesTheChainOnAndOffersTheNextOneWithSound) {
  keys::Firsttime.set(store(), 1);
  // A volume other than 0 or 1, so the check at the end can tell the stored value being restored
  // from a plain default.
  keys::SoundValue.set(store(), 0.8f);
  load();
  // The payment is checked as a difference, so the test does not depend on the coins a fresh
  // install starts with.
  const int coins = keys::Coins.get(store());
  completeTask();
  EXPECT_EQ(keys::Coins.get(store()), coins + 2000);
  EXPECT_EQ(keys::LevelOpenWorld.get(store()), 1);
  EXPECT_EQ(m().levelIndex(), 1);
  // Completion events count from one: finishing task 0 logs 1, and finishing the last task, 8,
  // logs 9.
  EXPECT_TRUE(logged("open_mode_com_tsk_1"));
  EXPECT_EQ(keys::inlevel.get(store()), "False");
  EXPECT_FALSE(m().pauseInOpenworld);
  EXPECT_FALSE(game::timer::instance->timerIsRunning) << "free driving is not timed";
  EXPECT_TRUE(shown(m().LevelCompletePannel));
  EXPECT_TRUE(m().offering()) << "the next task is offered over the result";
  EXPECT_EQ(offeredTask(), "SCHOOL ZONE");
  // The result screen mutes the listener. The next briefing has to lift that again, although here
  // it is reached by the countdown and not by a button.
  EXPECT_EQ(audio.listenerVolume(), 0.0f);

  seconds(6.2);  // accepted by the countdown
  EXPECT_EQ(m().phase(), PlayPhase::Briefing);
  EXPECT_FALSE(shown(m().LevelCompletePannel));
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.8f) << "the next task does not run silent";
}

TEST_F(OpenWorldTasks, CompletingTheLastTaskWrapsTheChainToTaskOne) {
  keys::Firsttime.set(store(), 1);
  // 8 is the last index of the chain. After it comes 1 and not 0, so the training task is not
  // offered a second time.
  keys::LevelOpenWorld.set(store(), 8);
  load();
  EXPECT_EQ(offeredTask(), "HIGHWAY CHECK");
  completeTask();
  EXPECT_TRUE(logged("open_mode_com_tsk_9"));
  EXPECT_EQ(keys::LevelOpenWorld.get(store()), 1);
  EXPECT_EQ(m().levelIndex(), 1) << "the running chain wraps as the stored one does";
  EXPECT_EQ(offeredTask(), "SCHOOL ZONE");
}

TEST_F(OpenWorldTasks, AStoredTaskOutsideTheChainIsReadSoundly) {
  // Values outside the chain go to its nearest end: -4 to the first task, 9 and 1000 to the last,
  // 8. Those inside, such as 5, stay as they are.
  for (const auto& [stored, played] : {std::pair{-4, 0}, std::pair{9, 8}, std::pair{1000, 8}, std::pair{5, 5}}) {
    keys::LevelOpenWorld.set(store(), stored);
    load();
    EXPECT_EQ(m().levelIndex(), played) << stored;
  }
}

TEST_F(OpenWorldTasks, ATaskPlayedAgainInOneSessionStartsFresh) {
  keys::Firsttime.set(store(), 1);
  load();
  startTask();
  game::CheckPoints* chain = game::CheckPoints::instance.get();
  ASSERT_NE(chain, nullptr);
  // Only the first checkpoint is taken, so the task fails halfway with its chain already moved on.
  teleport(*chain->checkPoints[0], {0, 0.6f, 0});
  step(3);
  ASSERT_EQ(chain->CP_Index, 1);
  teleport(*chain->checkPoints[0], {0, 30, 0});
  step(3);
  m().LevelFailed();
  m().popupnewlevel();
  m().ShowLevelPopUp();

  startTask();  // the same task a second time: its chain is back at the first checkpoint
  // The second run uses the same chain object again, so its index and its checkpoints' active
  // flags must be reset at the start; no new scene does that for it.
  EXPECT_EQ(game::CheckPoints::instance.get(), chain);
  EXPECT_EQ(chain->CP_Index, 0);
  EXPECT_TRUE(chain->checkPoints[0]->activeSelf());
  // Only the current checkpoint may be active. Another one left on would be a second goal for the
  // route and the pointer to find.
  for (std::size_t i = 1; i < chain->checkPoints.size(); ++i) EXPECT_FALSE(chain->checkPoints[i]->activeSelf());
  driveThroughCheckpoints();
  EXPECT_EQ(m().phase(), PlayPhase::End);
}

TEST_F(OpenWorldTasks, AFailedTaskIsRepeatedOnRestartAndThePopUpCanBeBroughtBack) {
  keys::Firsttime.set(store(), 1);
  load();
  startTask();
  m().LevelFailed();
  EXPECT_EQ(m().phase(), PlayPhase::Failed);
  // Failure events carry the plain task index, 0 here, unlike completion events, which are one
  // higher.
  EXPECT_TRUE(logged("open_mode_fail_tsk_0"));
  EXPECT_TRUE(shown(m().levelFailedPannel));
  EXPECT_EQ(keys::inlevel.get(store()), "True");
  EXPECT_FALSE(game::timer::instance->timerIsRunning) << "a failed task cannot expire later";
  EXPECT_FALSE(m().offering());

  // The first way out of a failure: back to free driving in the same scene, with the task still
  // offered on request.
  m().popupnewlevel();
  EXPECT_EQ(m().phase(), PlayPhase::FreeDriving);
  EXPECT_TRUE(shown(m().popUpButton));
  EXPECT_TRUE(m().musicwithoutlevel->enabled()) << "free driving has its music back";
  EXPECT_TRUE(m().musicwithoutlevel->isPlaying());
  m().ShowLevelPopUp();
  EXPECT_TRUE(m().offering());
  EXPECT_EQ(m().levelIndex(), 0);

  m().popupforlevel();
  m().SetBool();
  m().LoadMission(0);
  seconds(8.5);
  m().LevelFailed();
  // The second way out restarts the scene, which takes a few steps, so the manager's instance is
  // checked before it is used again. The task index has to survive this through the store.
  m().restartonfail();
  step(3);
  ASSERT_TRUE(GameplayManager::instance);
  EXPECT_EQ(m().levelIndex(), 0) << "the same task again";
  EXPECT_TRUE(m().offering());
}

TEST_F(OpenWorldTasks, PausingOnlyStopsTheCountdownOnceTheTaskHasBeenStarted) {
  keys::Firsttime.set(store(), 1);
  load();
  startTask();
  m().pauseInOpenworld = false;  // as before the briefing's start
  // A pause with the flag off is still logged, but it leaves the countdown marked as running; only
  // after SetBool does a pause stop it and a resume start it again.
  m().LevelPause();
  EXPECT_TRUE(game::timer::instance->timerIsRunning) << "untouched";
  EXPECT_TRUE(logged("game_pause_openworld_clk"));
  m().LevelResume();
  m().SetBool();
  m().LevelPause();
  EXPECT_FALSE(game::timer::instance->timerIsRunning);
  m().LevelResume();
  EXPECT_TRUE(game::timer::instance->timerIsRunning);
}

TEST_F(OpenWorldTasks, RunningOutOfTimeFailsTheOpenWorldTaskOnly) {
  keys::Firsttime.set(store(), 1);
  load();
  startTask();
  // A level scene's manager that is alive too must not hear of it.
  game::GameplaylevelManager* level = nullptr;
  {
    // The batch is closed by the end of the block, before the next step, so the stray manager is
    // fully built when the scene runs on.
    engine::Engine::BuildBatch batch(engine);
    level = &engine.scenes().activeScene()->createObject("Stray").addComponent<game::GameplaylevelManager>();
  }
  step(1);
  // Taken after one step, once the stray manager has settled, so that a later difference could
  // only come from the expired countdown.
  const PlayPhase levelPhase = level->phase();
  // Long enough for the task's countdown to run out from the start of driving, with nobody at the
  // wheel.
  seconds(300.5);
  EXPECT_EQ(m().phase(), PlayPhase::Failed);
  EXPECT_TRUE(logged("open_mode_fail_tsk_0"));
  EXPECT_EQ(level->phase(), levelPhase);
}

}  // namespace
