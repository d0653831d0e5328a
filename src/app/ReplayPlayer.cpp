#include "app/ReplayPlayer.h"

#include <chrono>
#include <thread>

#include "app/Session.h"
#include "app/StateReport.h"
#include "app/StopSignals.h"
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

int playReplay(const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = *options.replay;
  auto read = game::readReplayFile(file);
  if (auto* why = std::get_if<std::string>(&read)) {
    err << "patrol: cannot play " << file.string() << ": " << *why << "\n";
    return 2;
  }
  const game::ReplayRun run = std::get<game::ReplayRun>(std::move(read));
  const std::uint64_t now = content::runFingerprint(run.mode, run.level, run.car);
  if (now == 0) {
    err << "patrol: cannot play " << file.string() << ": the game's level data cannot be read\n";
    return 2;
  }
  if (now != run.fingerprint) {
    err << "patrol: cannot play " << file.string() << ": it was recorded on other data for " << modeWord(run.mode)
        << run.level + 1 << " or its car than this game has (the level or the car changed since), so it would not "
        << "play the same run\n";
    return 2;
  }

  Options o = options;
  o.offline = true;  // a replay shows no ads: the recorded run's pauses under them are in its inputs
  o.memoryMB = run.memoryMB > 0 ? std::optional<int>(run.memoryMB) : std::nullopt;
  if (!o.headless) {
    o.windowWidth = run.screenWidth;
    o.windowHeight = run.screenHeight;
    o.fullscreen = false;
  }
  // Watching a run records nothing over the kept ones (until this replay's session is gone).
  struct NotRecording {
    NotRecording() { game::ReplayRecorder::recordsRuns = false; }
    ~NotRecording() { game::ReplayRecorder::recordsRuns = true; }
  } notRecording;
  Session session(o, &run.settings);
  engine::Engine& engine = session.engine();
  engine.device().setScreenSize(run.screenWidth, run.screenHeight);
  engine.device().setFocused(run.focused);
  if (run.appPaused) engine.setAppPaused(true);
  if (auto error = session.start(std::to_string(sceneOf(run.mode)))) {
    err << "patrol: " << *error << "\n";
    return 2;
  }
  engine.restoreClock(run.clock);

  using Clock = std::chrono::steady_clock;
  std::size_t next = 0;
  std::uint32_t frame = 0;
  for (const game::FrameRun& frames : run.frames) {
    const double seconds = game::frameSecondsOf(frames.ticks);
    for (std::uint32_t i = 0; i < frames.count; ++i, ++frame) {
      const auto began = Clock::now();
      for (; next < run.events.size() && run.events[next].frame == frame; ++next)
        if (auto error = apply(session, run.events[next])) {
          out << stateReport(engine) << std::endl;
          err << "patrol: the replay went another way than the recorded run at frame " << frame << ": " << *error << "\n";
          return 1;
        }
      if (!session.step(seconds)) {
        err << "patrol: the replay was stopped at frame " << frame << "\n";
        return 1;
      }
      if (session.windowed()) std::this_thread::sleep_until(began + std::chrono::duration<double>(seconds));
    }
  }
  out << stateReport(engine) << std::endl;
  const game::PlaySceneManager* manager = game::PlaySceneManager::current();
  const std::string ended = manager ? game::playPhaseName(manager->phase()) : "no play scene";
  if (ended != outcomeWord(run.outcome)) {
    err << "patrol: the replay ended differently from the recorded run (recorded: " << outcomeWord(run.outcome)
        << "; replayed: " << ended << ")\n";
    return 1;
  }
  return 0;
}

}  // namespace app
