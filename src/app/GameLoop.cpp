/*
 * Chooses how the process runs and turns the result into its exit code. Replaying and watching are
 * handed on before a session is built here; every other run starts one session and drives it from
 * a scenario or from the frame loop. A failed start or an unreadable scenario gives 2, and a
 * screenshot that could not be made gives 1.
 */
#include "app/GameLoop.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/ScenarioRunner.h"
#include "app/Session.h"
#include "app/StopSignals.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayViewer.h"
#include "app/ReplayWatching.h"
#include "game/replay/ReplayFile.h"

namespace app {

namespace {

int runScenario(Session& session, const std::filesystem::path& script, ReplayWatching& watching) {
  ScenarioRunner runner(session, std::cout, std::cerr, &watching);
  if (script == "-") return runner.run(std::cin);
  std::error_code ec;
  // Folders are caught first because on some systems opening one as a stream succeeds and only
  // reading fails. The error_code form does not throw, so a path that cannot be examined goes on
  // to the open test below.
  if (std::filesystem::is_directory(script, ec)) {
    std::cerr << "patrol: the scenario " << script.string() << " is a folder, not a file\n";
    return 2;
  }
  std::ifstream in(script);
  if (!in) {
    std::cerr << "patrol: cannot read scenario " << script.string() << "\n";
    return 2;
  }
  return runner.run(in);
}

// Real-time play: frames paced by the target frame rate (the window's vsync paces too).
int runInteractive(Session& session, const Options& options, ReplayWatching& watching) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  const bool screenshot = options.screenshot.has_value();
  while (true) {
    const auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    // Uses the same reading as dt, so this frame's work and its sleep both count towards the next
    // dt and no time is lost between frames.
    last = now;
    // Screenshots advance in fixed frames so the picture does not depend on machine speed.
    // Real frames are rounded to the ticks a recording keeps, so every run can be replayed.
    dt = screenshot || !session.windowed() ? Session::kHeadlessFrame : game::recordableFrameSeconds(dt);
    if (!session.step(dt)) break;
    if (watching.openAsked(session)) {
      last = Clock::now();  // the time in the viewer is not the game's
      continue;
    }
    if (screenshot) {
      if (session.screenshotTaken()) break;
      continue;
    }
    const int fps = session.engine().device().targetFrameRate();
    const double frameBudget = 1.0 / (fps > 0 ? fps : 60);
    const auto spent = std::chrono::duration<double>(Clock::now() - now).count();
    // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps about
    // 11.7 ms; one over budget does not sleep. Screenshot runs never get here and go at full
    // speed.
    if (spent < frameBudget) std::this_thread::sleep_for(std::chrono::duration<double>(frameBudget - spent));
  }
  return 0;
}

}  // namespace

int runGame(const Options& options) {
  catchStopSignals();
  if (options.replay) return playReplay(options, std::cout, std::cerr);
  if (options.watch) return watchReplay(options, std::cout, std::cerr);
  Session session(options);
  ReplayWatching watching(options);
  if (auto error = session.start(options.scene)) {
    std::cerr << "patrol: " << *error << "\n";
    return 2;
  }
  if (options.screenshot) {
    if (!session.windowed()) {
      std::cerr << "patrol: no window could be opened for the screenshot (is DISPLAY set?)\n";
      return 1;
    }
    session.scheduleScreenshot(options.screenshot->string(), options.screenshotAt);
  }
  const int code = options.script ? runScenario(session, *options.script, watching) : runInteractive(session, options, watching);
  // A scenario's own failure code is kept; the screenshot can only turn a success into a failure.
  if (code == 0 && options.screenshot)
    if (auto error = session.screenshotError()) {
      std::cerr << "patrol: " << *error << "\n";
      return 1;
    }
  return code;
}

}  // namespace app
