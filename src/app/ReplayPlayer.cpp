/*
 * Plays a recorded run frame by frame in a session built from the recording, and turns the outcome
 * into an exit code. The recording is opened first, then the session is made from its settings,
 * then the playback from both; the loop pumps the session before each step. State reports go to
 * out, and reasons for failing go to err.
 */
#include "app/ReplayPlayer.h"

#include <chrono>
#include <thread>

#include "app/ReplayPlayback.h"
#include "app/Session.h"
#include "app/StateReport.h"

namespace app {

int playReplay(const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path file = *options.replay;
  auto read = ReplayPlayback::open(file);
  if (auto* why = std::get_if<std::string>(&read)) {
    err << "patrol: cannot play " << file.string() << ": " << *why << "\n";
    return 2;
  }
  const game::ReplayRun run = std::get<game::ReplayRun>(std::move(read));
  Session session(ReplayPlayback::sessionOptions(options, run), &run.settings);
  ReplayPlayback playback(session, run);
  if (auto error = playback.start()) {
    err << "patrol: " << *error << "\n";
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  while (!playback.finished()) {
    const auto began = Clock::now();
    const double seconds = playback.nextFrameSeconds();
    if (!session.pump()) {
      err << "patrol: the replay was stopped at frame " << playback.framesRun() << "\n";
      return 1;
    }
    if (auto error = playback.step(true)) {
      out << stateReport(session.engine()) << std::endl;
      err << "patrol: " << *error << "\n";
      return 1;
    }
    // The wait ends at a fixed time, so work already done counts: a 1/60 s frame that took 10 ms
    // sleeps about 6.7 ms.
    if (session.windowed()) std::this_thread::sleep_until(began + std::chrono::duration<double>(seconds));
  }
  out << stateReport(session.engine()) << std::endl;
  if (auto different = playback.endedDifferently()) {
    err << "patrol: " << *different << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
