#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"

namespace engine {
class Input;
}

namespace app {

// One run of the game: the engine with its modules, the save data, the scenes, and (when not
// headless) the window. Headless runs use fixed 1/60 s frames, so they are deterministic.
class Session {
 public:
  static constexpr double kHeadlessFrame = 1.0 / 60.0;
  // A screenshot's frame and the ones just before it are drawn; earlier frames only run.
  static constexpr int kFramesDrawnBeforeScreenshot = 2;

  // With `startFrom`, the save is held in memory, holding exactly those values (a replay's
  // start): the save data in the data folder is neither read nor written, and no analytics or
  // revenue records are added to it.
  explicit Session(const Options& options, const engine::SettingValues* startFrom = nullptr);
  ~Session();

  // A fresh engine from the same start as this one's (the save as it was then, when held in
  // memory), the window carried over to it. Nothing is loaded yet: start() follows.
  void rebuild();

  engine::Engine& engine() { return *engine_; }
  bool windowed() const;

  // Loads the first scene: the splash, or the one named (with the persistent ads manager made
  // first, as the splash would have). Returns an error text for an unknown scene.
  std::optional<std::string> start(const std::optional<std::string>& scene);

  // One frame of `seconds`; pumps the window first. False once the player closed the window,
  // the game asked to quit or a stop signal arrived (StopSignals.h).
  bool step(double seconds);
  // step() in its parts, for a player of recorded runs: the window's events (false as for
  // step()), a frame drawn or only run, and the last frame drawn again (Engine::redraw).
  bool pump();
  void runFrame(double seconds, bool drawn);
  void redraw();
  // The player's input goes to `input` instead of the engine (null: back to the engine).
  void divertInput(engine::Input* input);
  // Windowed: hides the window while another program has the screen, and shows it again.
  void setVisible(bool on);

  // Automation: use a UI control by object path, or a key by name. Error text on failure.
  std::optional<std::string> useControl(const std::string& action, const std::string& path);
  std::optional<std::string> setKey(const std::string& name, bool down);

  // Windowed: writes what the player sees to `file` once `atSeconds` of unscaled time have
  // passed (scenarios included, so a script can walk to the screen it wants to show).
  void scheduleScreenshot(std::string file, double atSeconds);
  // Windowed: the next frame drawn is written to `file`.
  void screenshotNextFrame(const std::string& file);
  bool screenshotTaken() const;
  // Why the scheduled screenshot is not on disk (it could not be written, or the run ended
  // before its time came); nothing when it was written or none was scheduled.
  std::optional<std::string> screenshotError() const;

 private:
  struct Platform;
  void buildEngine();
  void openWindow();
  Options options_;
  std::optional<engine::SettingValues> startFrom_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Platform> platform_;  // after the engine: torn down first
  std::string screenshotFile_;
  double screenshotAt_ = 0;
  bool screenshotRequested_ = false;
};

}  // namespace app
