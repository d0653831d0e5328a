#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Device.h"

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  bool offline = false;
  std::optional<int> memoryMB;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> scene;   // a build index or a fixture's name
  std::optional<std::filesystem::path> replay;  // --replay: a recorded run to play
  std::optional<std::filesystem::path> watch;   // --watch: a recorded run to watch in the viewer
  int windowWidth = 0;  // --window; 0: the stored window size
  int windowHeight = 0;
  bool fullscreen = false;
  std::optional<std::filesystem::path> screenshot;
  double screenshotAt = 1.0;
  bool verbose = false;  // --verbose: debug lines on standard error
  bool help = false;
};

// Returns the options, or an error text for a bad command line.
std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv);
std::string usage();

// The window this run opens with: the stored display options, except that --window (a window
// of that size) and --fullscreen win for this run. Neither is stored.
engine::DisplayMode startDisplayMode(const Options& options, engine::DisplayMode stored);

// --verbose, or PATROL_VERBOSE set to anything but empty or 0.
bool verboseRun(const Options& options);

// $XDG_DATA_HOME/patrol-city, else ~/.local/share/patrol-city.
std::filesystem::path defaultDataDir();

}  // namespace app
