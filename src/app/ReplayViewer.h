#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/CommandLine.h"
#include "app/ReplayPlayback.h"
#include "app/Session.h"
#include "content/replay/ReplayViewerScreen.h"
#include "engine/input/Input.h"

namespace app {

// WATCH REPLAY: a kept run played back in its level's scene, with pause, four speeds, a seek bar,
// the chase camera (with the level's cutscene cameras where they play) and a free orbit around
// the car. The run plays in a session of its own, from the start it was recorded from (as
// `--replay` plays it: the save held in memory, offline, no records kept), fed only what the
// recording holds; the player's keys and mouse go to the viewer's controls and never reach the
// run. Speeds run more or fewer of the recorded frames per shown frame, each frame as long as it
// was recorded; a paused replay is drawn again without running. Seeking back plays the run again
// from its start, undrawn, to the frame sought.
class ReplayViewer {
 public:
  enum class Camera { Chase, Orbit };
  static constexpr std::array<double, 4> kSpeeds{0.5, 1.0, 2.0, 4.0};
  static constexpr std::size_t kNormalSpeed = 1;
  static constexpr double kSeekStepSeconds = 5.0;  // the arrow keys' jump
  static constexpr float kOrbitDegreesPerPixel = 0.3f;
  static constexpr float kOrbitKeyDegreesPerSecond = 90.0f;
  static constexpr float kZoomPerSecond = 1.8f;  // Q/E multiply or divide the distance by this each second

  // Reads `file`; a refused file (or none: the run could not be kept) leaves the viewer showing
  // why, with only EXIT to press.
  ReplayViewer(const Options& options, const std::filesystem::path& file);
  ~ReplayViewer();

  const std::optional<std::string>& refusal() const { return refusal_; }

  // One shown frame of `seconds`: the player's input read and acted on, then the recorded frames
  // the speed gives run (the last of them drawn), or, with none due, the picture drawn again.
  // False once the player left (EXIT, Escape, the window closed).
  bool show(double seconds);

  void setPaused(bool paused);
  void setSpeed(std::size_t index);
  void setCamera(Camera camera);
  // To the recorded frame `frame` (clamped to the run), then shown.
  void seekTo(std::uint32_t frame);
  void seekToSeconds(double seconds);

  bool paused() const { return paused_; }
  double speed() const { return kSpeeds[speed_]; }
  Camera camera() const { return camera_; }
  // Frames run, of how many, and their recorded time in seconds.
  std::uint32_t frame() const;
  std::uint32_t frameCount() const;
  double secondsAt(std::uint32_t frame) const;
  bool atEnd() const;
  // The run's way of going otherwise than recorded (an input the scene could not take, or an
  // outcome other than the recorded one once played to the end).
  const std::optional<std::string>& wentAstray() const { return astray_; }

  // The watched run's state as `state` prints it, the viewer's own screen left out.
  std::string watchedState();

  Session& session() { return *session_; }
  // What the player's keys and mouse drive (the window's input, diverted from the run).
  engine::Input& playerInput() { return *playerInput_; }
  const content::ReplayViewerScreen& screen() const { return screen_; }

 private:
  void startRun();
  void buildScreen();
  void readPlayer(double seconds);
  void press(content::ReplayViewerScreen::Control control);
  std::optional<content::ReplayViewerScreen::Control> controlAt(engine::Vec2 pixel) const;
  std::optional<double> seekFractionAt(engine::Vec2 pixel) const;
  void runDueFrames(double seconds);
  bool stepRecorded(bool drawn);
  void refreshScreen();

  Options options_;
  std::optional<game::ReplayRun> run_;
  std::optional<std::string> refusal_;
  std::optional<std::string> astray_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<ReplayPlayback> playback_;
  std::unique_ptr<engine::Input> playerInput_;
  content::ReplayViewerScreen screen_;
  std::string title_;
  bool paused_ = false;
  bool left_ = false;
  std::size_t speed_ = kNormalSpeed;
  Camera camera_ = Camera::Chase;
  double due_ = 0;  // recorded seconds owed to the run at this speed
  std::optional<double> dragSeek_;  // where a drag on the seek bar is, 0..1
  bool orbitDrag_ = false;
  float orbitYaw_ = 180, orbitPitch_ = 20, orbitDistance_ = 9;  // kept over a seek back
};

// `patrol --watch FILE`: the viewer in a window until the player leaves it (exit 0), or headless
// (automation): with a viewer script (ReplayViewerScript.h) the script drives it, without one the
// run plays to its end and its final state is printed as `--replay` does. Exit 2 when refused.
int watchReplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
