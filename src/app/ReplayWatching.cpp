/*
 * Opens the viewer as a child process and blocks until it exits. A callback given to the recorder
 * notes the run asked for in a variable shared across this code, and openAsked picks it up later.
 * The destructor clears both, so a request does not outlive the object.
 */
#include "app/ReplayWatching.h"

#include <spawn.h>
#include <cerrno>
#include <sys/wait.h>

#include <optional>
#include <vector>

#include "app/Session.h"
#include "engine/core/ExecutablePath.h"
#include "game/replay/ReplayRecorder.h"

extern char** environ;

namespace app {

namespace {

std::optional<std::filesystem::path> asked;

// The arguments of the viewer for `run`, as the game runs (its data, its window or none).
std::vector<std::string> viewerArguments(const Options& o, const std::filesystem::path& run) {
  std::vector<std::string> args{"--watch", run.string(), "--data-dir", o.dataDir.value_or(defaultDataDir()).string()};
  if (o.headless) args.push_back("--headless");
  if (o.verbose) args.push_back("--verbose");
  return args;
}

}  // namespace

ReplayWatching::ReplayWatching(const Options& options) : options_(options) {
  game::ReplayRecorder::watcher = [](const std::filesystem::path& run) { asked = run; };
}

ReplayWatching::~ReplayWatching() {
  game::ReplayRecorder::watcher = {};
  asked.reset();
}

bool ReplayWatching::openAsked(Session& session) {
  if (!asked) return false;
  const std::filesystem::path run = *asked;
  // Cleared before anything can fail, so a viewer that will not start is not tried again on the
  // next call.
  asked.reset();
  const auto folder = engine::executableDirectory();
  if (!folder) {
    session.engine().log().warn("replay: this program's folder is unknown, so the viewer cannot be opened");
    return false;
  }
  const std::string program = (*folder / "patrol").string();
  std::vector<std::string> args{program};
  for (std::string& a : viewerArguments(options_, run)) args.push_back(std::move(a));
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change from here until the spawn; the
  // null pointer marks the list's end.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  session.setVisible(false);
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    session.setVisible(true);
    session.engine().log().warn("replay: the viewer " + program + " could not be started");
    return false;
  }
  int status = 0;
  // A signal can interrupt the wait while the child is still running, so only that error repeats
  // it.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  session.setVisible(true);
  return true;
}

}  // namespace app
