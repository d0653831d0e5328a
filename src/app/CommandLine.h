#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  bool offline = false;
  std::optional<int> memoryMB;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> scene;   // a build index or a fixture's name
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  std::optional<std::filesystem::path> screenshot;
  double screenshotAt = 1.0;
  bool help = false;
};

// Returns the options, or an error text for a bad command line.
std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv);
std::string usage();

// $XDG_DATA_HOME/patrol-city, else ~/.local/share/patrol-city.
std::filesystem::path defaultDataDir();

}  // namespace app
