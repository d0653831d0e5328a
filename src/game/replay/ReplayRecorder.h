#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "game/replay/ReplayFile.h"

namespace game {

enum class PlayPhase;

// Records the run of the play scene it is built into, from the frame that builds the scene:
// the stored settings and the clock it started from, each frame's length, and every input as
// it comes (keys, pad and pointers as the input module is given them; window focus, size and
// app pauses; the automation's control taps and autopilot switches, noted by the scenario
// runner). Each outcome of a level or open-world task (completed or failed) keeps the run so
// far in `folder` (ReplayShelf), under the level or task it was for.
//
// Only what changes is kept: a key repeat, a hovering mouse or a stick held still adds nothing.
class ReplayRecorder : public engine::Component {
 public:
  // The recorder of the running play scene, if any.
  static inline engine::Ref<ReplayRecorder> instance;
  // Off while a replay plays: watching a run records nothing over the kept ones.
  static inline bool recordsRuns = true;
  // Shows a kept run (the app sets it where it can open the replay viewer; unset, as inside the
  // viewer, nothing is shown).
  static inline std::function<void(const std::filesystem::path& run)> watcher;
  // WATCH REPLAY on a result panel: the run just played, as kept in `folder`; an empty path
  // when it could not be kept (the watcher says so rather than show an older run).
  static void watchLastRun();

  std::filesystem::path folder;  // where the runs are kept; none: the runs are not kept
  // The content fingerprint of a level's (or task's) data and a car's, as the scenes' author
  // computes it; 0 when the data cannot be read.
  std::function<std::uint64_t(ModeId, int level, int car)> fingerprint;

  void noteControl(ReplayEvent::ControlAction action, const std::string& path);
  void noteAutopilot(bool on);

  // The run recorded so far (its level, car and outcome not yet set).
  const ReplayRun& run() const { return run_; }

  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  std::uint32_t frameNow() const;   // of the frame being run
  std::uint32_t frameNext() const;  // the one an injection made now takes effect in
  void add(ReplayEvent event);
  void hear(const engine::InputEvent& event);
  void addFrame(double seconds);
  void noteDevice();
  void watchOutcome();
  void keep(RunOutcome outcome);
  int drivenCar() const;

  ReplayRun run_;
  std::uint64_t firstFrame_ = 0;
  bool exact_ = true;  // every frame length was a whole number of ticks
  // The input as recorded so far, to leave out what does not change it.
  std::map<std::pair<int, int>, engine::InputEvent> held_;
  bool focused_ = true;  // the device facts as recorded so far
  bool appPaused_ = false;
  engine::Vec2 screen_{0.0f};
  int playedLevel_ = -1;
  bool outcomeSeen_ = false;
  std::filesystem::path lastKept_;  // the file the last outcome was kept in; empty: not kept
};

}  // namespace game
