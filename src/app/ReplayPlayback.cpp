/*
 * Feeds a recorded run back into a session, frame by frame. The run is first opened and checked,
 * the session is built with options made from it, then start() loads the scene and step() is
 * called until finished(). Frame lengths are stored as groups of equal frames, so three cursors
 * move together: the frame number, the place within the groups, and the next event. start() must
 * succeed before the first step(), since it sets the cursors and the state the recorded inputs
 * rely on.
 */
#include "app/ReplayPlayback.h"

#include "app/Session.h"
#include "content/level/RunRecording.h"
#include "engine/input/Input.h"
#include "game/ads/RewardPayments.h"
#include "game/level/Autopilot.h"
#include "game/level/PlaySceneManager.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayShelf.h"

namespace app {

namespace {

int sceneOf(game::ModeId mode) {
  switch (mode) {
    case game::ModeId::StoryMode: return game::scenes::kStory;
    case game::ModeId::ArcadeMode: return game::scenes::kArcade;
    case game::ModeId::OpenWorld: return game::scenes::kOpenWorld;
  }
  // A mode value outside the three cases falls back to the story scene.
  return game::scenes::kStory;
}

const char* controlWord(game::ReplayEvent::ControlAction action) {
  switch (action) {
    case game::ReplayEvent::ControlAction::Tap: return "tap";
    case game::ReplayEvent::ControlAction::Hold: return "hold";
    default: return "release";
  }
}

// Gives the session one recorded input; an error text when the scene has nothing to take it.
std::optional<std::string> apply(Session& session, const game::ReplayEvent& e) {
  engine::Engine& engine = session.engine();
  using Kind = game::ReplayEvent::Kind;
  switch (e.kind) {
    case Kind::Input:
      // Without an input module the event is dropped silently, whereas a missing control,
      // autopilot or reward payer ends the replay with an error.
      if (auto* input = engine.module<engine::Input>()) input->inject(e.input);
      return std::nullopt;
    case Kind::Control:
      if (auto error = session.useControl(controlWord(e.action), e.path)) return error;
      return std::nullopt;
    case Kind::Autopilot: {
      auto* pilot = engine.scenes().findObjectOfType<game::Autopilot>();
      if (!pilot) return std::string("the scene has no autopilot");
      pilot->setEnabled(e.on);
      return std::nullopt;
    }
    case Kind::Focus: engine.device().setFocused(e.on); return std::nullopt;
    case Kind::AppPause: engine.setAppPaused(e.on); return std::nullopt;
    case Kind::Screen:
      // Events share their fields between kinds: here the pointer position carries the width and
      // height, and a reward uses the input code as its number.
      engine.device().setScreenSize(static_cast<int>(e.input.value.x), static_cast<int>(e.input.value.y));
      return std::nullopt;
    case Kind::Reward:
      if (!game::RewardPayments::pay(e.input.code)) return "the reward " + std::to_string(e.input.code) + " had no payer";
      return std::nullopt;
    case Kind::Count: break;
  }
  return std::string("an input of no known kind");
}

const char* outcomeWord(game::RunOutcome outcome) { return outcome == game::RunOutcome::Completed ? "complete" : "failed"; }

std::string modeWord(game::ModeId mode) {
  return mode == game::ModeId::StoryMode ? "story level " : mode == game::ModeId::ArcadeMode ? "arcade level " : "open-world task ";
}

}  // namespace

std::variant<game::ReplayRun, std::string> ReplayPlayback::open(const std::filesystem::path& file) {
  auto read = game::readReplayFile(file);
  if (std::holds_alternative<std::string>(read)) return read;
  const game::ReplayRun& run = std::get<game::ReplayRun>(read);
  const std::uint64_t now = content::runFingerprint(run.mode, run.level, run.car);
  // Zero means no fingerprint could be made. It is tested before the comparison, which would
  // otherwise blame the recording for data that cannot be read.
  if (now == 0) return std::string("the game's level data cannot be read");
  // Levels count from 0 in the run and from 1 in the message, so level 3 is named "story level 4".
  if (now != run.fingerprint)
    return "it was recorded on other data for " + modeWord(run.mode) + std::to_string(run.level + 1) +
           " or its car than this game has (the level or the car changed since), so it would not play the same run";
  return read;
}

Options ReplayPlayback::sessionOptions(const Options& base, const game::ReplayRun& run) {
  Options o = base;
  o.offline = true;
  // A run without a recorded memory size clears the caller's value too, so --memory-mb cannot
  // change how the replay goes.
  o.memoryMB = run.memoryMB > 0 ? std::optional<int>(run.memoryMB) : std::nullopt;
  if (!o.headless) {
    o.windowWidth = run.screenWidth;
    o.windowHeight = run.screenHeight;
    o.fullscreen = false;
  }
  return o;
}

// The session and the run are held by reference, so both must outlive the playback.
ReplayPlayback::ReplayPlayback(Session& session, const game::ReplayRun& run)
    : session_(session), run_(run), frameCount_(run.frameCount()) {
  game::ReplayRecorder::recordsRuns = false;  // watching a run records nothing over the kept ones
}

// Sets the switch to true whatever it was before, so with two playbacks alive the first to go
// turns recording back on for both.
ReplayPlayback::~ReplayPlayback() { game::ReplayRecorder::recordsRuns = true; }

std::optional<std::string> ReplayPlayback::start() {
  frame_ = 0;
  runIndex_ = 0;
  inRun_ = 0;
  nextEvent_ = 0;
  engine::Engine& engine = session_.engine();
  // The screen size, focus and pause state go in before the scene loads, so that objects reading
  // them while loading see the recorded values.
  engine.device().setScreenSize(run_.screenWidth, run_.screenHeight);
  engine.device().setFocused(run_.focused);
  if (run_.appPaused) engine.setAppPaused(true);
  if (auto error = session_.start(std::to_string(sceneOf(run_.mode)))) return error;
  // Restored after the load, so anything loading did to the clock is overwritten and the first
  // frame begins at the recorded time.
  engine.restoreClock(run_.clock);
  return std::nullopt;
}

double ReplayPlayback::nextFrameSeconds() const {
  if (run_.frames.empty()) return 0;
  // After the last frame runIndex_ is one past the end, so the last group is used again.
  const std::size_t i = runIndex_ < run_.frames.size() ? runIndex_ : run_.frames.size() - 1;
  return game::frameSecondsOf(run_.frames[i].ticks);
}

std::optional<std::string> ReplayPlayback::step(bool drawn) {
  if (finished()) return std::nullopt;
  // Events must be in frame order: the loop stops at the first one not meant for this frame, and
  // one with an earlier number would hold back all those after it. They are applied before the
  // frame runs, so the frame already sees them. On an error the frame is not run and the cursors
  // stay on the failing event.
  for (; nextEvent_ < run_.events.size() && run_.events[nextEvent_].frame == frame_; ++nextEvent_)
    if (auto error = apply(session_, run_.events[nextEvent_]))
      return "the replay went another way than the recorded run at frame " + std::to_string(frame_) + ": " + *error;
  session_.runFrame(nextFrameSeconds(), drawn);
  ++frame_;
  // With groups of 3 and 2 frames, the third step brings inRun_ to 3, so runIndex_ becomes 1 and
  // inRun_ 0; frames 3 and 4 then take the second group's length.
  if (++inRun_ >= run_.frames[runIndex_].count) {
    ++runIndex_;
    inRun_ = 0;
  }
  return std::nullopt;
}

std::string ReplayPlayback::ended() const {
  const game::PlaySceneManager* manager = game::PlaySceneManager::current();
  return manager ? game::playPhaseName(manager->phase()) : "no play scene";
}

std::optional<std::string> ReplayPlayback::endedDifferently() const {
  const std::string now = ended();
  // Compares words, so the phase names for a finished run must stay spelled "complete" and
  // "failed" as in outcomeWord. A run still in another phase, or with no play scene, counts as a
  // different ending, so ask only once the replay has finished.
  if (now == outcomeWord(run_.outcome)) return std::nullopt;
  return std::string("the replay ended differently from the recorded run (recorded: ") + outcomeWord(run_.outcome) +
         "; replayed: " + now + ")";
}

}  // namespace app
