#pragma once
#include "app/CommandLine.h"

namespace app {

class Session;

// WATCH REPLAY in the running game. The viewer opens as a program of its own (this one, with
// `--watch FILE`): the run being watched cannot reach the game's state (its save, coins and stars,
// analytics, ads manager), and the game's engine stays as it was. The game waits with its window
// hidden and goes on from where it was once the viewer is closed.
class ReplayWatching {
 public:
  // From now on a result panel's WATCH REPLAY asks for the viewer; `options` are the game's own
  // (its data folder, headless or windowed, its window).
  explicit ReplayWatching(const Options& options);
  ~ReplayWatching();
  ReplayWatching(const ReplayWatching&) = delete;
  ReplayWatching& operator=(const ReplayWatching&) = delete;

  // Opens the viewer if WATCH REPLAY was pressed in the last frame, and returns once it has
  // closed: true then (the time spent in it is not the game's).
  bool openAsked(Session& session);

 private:
  Options options_;
};

}  // namespace app
