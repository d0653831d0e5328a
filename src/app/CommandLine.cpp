/*
 * Turns the argument list into an Options value or one error sentence, and works out the settings
 * that also depend on the environment or the stored display mode. Parsing is a single pass from
 * left to right: a plain flag sets its field, an option with a value uses up the next argument
 * too, and the first bad one ends the parse. Options that exclude each other are compared only
 * after the pass, so their order on the line does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

std::optional<int> parsePositiveInt(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number: "12x" stops before the end, while an empty text, "+5" and a
  // value too large for an int all fail, and 0 is refused by the last test.
  if (ec != std::errc() || p != s.data() + s.size() || v <= 0) return std::nullopt;
  return v;
}

std::optional<double> parseSeconds(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Writing !(v >= 0) also refuses NaN, which v < 0 would let through, and the upper limit refuses
  // infinity. The empty text needs its own test because strtod leaves end on the terminator there,
  // just as after a full number.
  if (s.empty() || *end != '\0' || !(v >= 0) || v > 1e6) return std::nullopt;
  return v;
}

}  // namespace

std::string usage() {
  return "usage: patrol [options]\n"
         "  --headless            run without a window or sound device (fixed 1/60 s frames)\n"
         "  --data-dir DIR        keep the save data in DIR (default: $XDG_DATA_HOME/patrol-city)\n"
         "  --offline             start with the network switched off\n"
         "  --memory-mb N         pretend the device has N MB of memory\n"
         "  --script FILE|-       run a scenario from FILE or standard input, then exit\n"
         "  --scene N|NAME        start in scene N (0 splash, 1 menu, 2 open world, 3 arcade, 4 story)\n"
         "                        or a fixture scene: track, city, districts, props, propsdrive, briefing\n"
         "  --replay FILE         play a recorded run (the data folder's replays/ keeps the last and\n"
         "                        the best of each level), then print its final state as `state` does\n"
         "  --watch FILE          watch a recorded run in the replay viewer (pause, speeds, seek bar,\n"
         "                        cameras); headless it plays to the end and prints the final state;\n"
         "                        with --script the viewer commands of the README drive it\n"
         "  --window WxH          a window of this size (default: the stored size, 1280x720 at first)\n"
         "  --fullscreen          start in fullscreen (F11 toggles)\n"
         "  --screenshot FILE.png write what the player sees to FILE.png and exit (needs a window:\n"
         "                        not with --headless)\n"
         "  --at S                take the screenshot S seconds in (default 1); the frames before it\n"
         "                        are run, not drawn\n"
         "  -v, --verbose         print the debug lines (also PATROL_VERBOSE=1)\n"
         "  -h, --help            show this help\n";
}

bool verboseRun(const Options& options) {
  if (options.verbose) return true;
  const char* env = std::getenv("PATROL_VERBOSE");
  // Only the exact text "0" counts as off, so "false" or "00" turns the debug lines on. The option
  // is looked at first, so PATROL_VERBOSE=0 does not cancel --verbose.
  return env && *env && std::string_view(env) != "0";
}

std::filesystem::path defaultDataDir() {
  // A variable that is set but empty counts as unset; otherwise the path would become relative to
  // the current folder. With neither variable usable, the data goes in a folder below the current
  // one.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "patrol-city";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "patrol-city";
  return std::filesystem::current_path() / "patrol-city-data";
}

engine::DisplayMode startDisplayMode(const Options& options, engine::DisplayMode stored) {
  if (options.windowWidth > 0 && options.windowHeight > 0) {
    stored.width = options.windowWidth;
    stored.height = options.windowHeight;
    // Asking for a size means asking for a window, even when the stored mode is fullscreen. The
    // --fullscreen test must stay after this, so that both options together give fullscreen with
    // the new size kept in the mode.
    stored.fullscreen = false;
  }
  if (options.fullscreen) stored.fullscreen = true;
  return stored;
}

std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Moves i itself through the reference capture, so the loop does not read the value again as
    // an option. Call it once per option: each call takes another argument.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--offline") {
      o.offline = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--verbose" || arg == "-v") {
      o.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return "--data-dir needs a directory";
      o.dataDir = *v;
    } else if (arg == "--memory-mb") {
      auto v = value();
      auto n = v ? parsePositiveInt(*v) : std::nullopt;
      if (!n) return "--memory-mb needs a positive whole number";
      o.memoryMB = *n;
    } else if (arg == "--script") {
      auto v = value();
      if (!v || v->empty()) return "--script needs a file or -";
      o.script = *v;
    } else if (arg == "--scene") {
      auto v = value();
      if (!v || v->empty()) return "--scene needs a build index or a scene name";
      o.scene = *v;
    } else if (arg == "--replay") {
      auto v = value();
      if (!v || v->empty()) return "--replay needs a replay file";
      o.replay = *v;
    } else if (arg == "--watch") {
      auto v = value();
      if (!v) return "--watch needs a replay file";
      o.watch = *v;  // empty: the run could not be kept, and the viewer says so
    } else if (arg == "--window") {
      auto v = value();
      // npos stands for both a missing value and a text without an 'x', and either leaves w and h
      // empty. "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" is refused because
      // "720x2" is not wholly a number.
      const auto x = v ? v->find('x') : std::string::npos;
      auto w = x != std::string::npos ? parsePositiveInt(std::string_view(*v).substr(0, x)) : std::nullopt;
      auto h = x != std::string::npos ? parsePositiveInt(std::string_view(*v).substr(x + 1)) : std::nullopt;
      if (!w || !h || *w > 16384 || *h > 16384) return "--window needs a size like 1280x720";
      o.windowWidth = *w;
      o.windowHeight = *h;
    } else if (arg == "--screenshot") {
      auto v = value();
      if (!v || v->empty()) return "--screenshot needs a file name";
      o.screenshot = *v;
    } else if (arg == "--at") {
      auto v = value();
      auto s = v ? parseSeconds(*v) : std::nullopt;
      if (!s) return "--at needs a number of seconds";
      o.screenshotAt = *s;
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  if (o.screenshot && o.headless) return "--screenshot needs a window; leave out --headless";
  if (o.replay && (o.script || o.scene || o.screenshot))
    return "--replay plays the run from its own start: leave out --script, --scene and --screenshot";
  // Unlike --replay above, --watch accepts --script, whose commands then drive the viewer.
  if (o.watch && (o.replay || o.scene || o.screenshot))
    return "--watch plays the run from its own start: leave out --replay, --scene and --screenshot";
  return o;
}

}  // namespace app
