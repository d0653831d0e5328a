#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "game/shell/ModeId.h"

namespace game {

// A recorded run: what it started from and every input the player (or automation) gave it, each
// with the frame it came in, counted from the frame that built the play scene. Played from the
// same start, the game runs the same frames again (it is deterministic), so the inputs are all
// a replay keeps.
//
// The file: a header (format version, mode, level, car, outcome, the content fingerprint, the
// device facts and clock the run started with, every stored setting), the frame lengths as
// runs of equal length, the events with their frames as deltas, and an FNV-1a checksum of
// everything before it. Integers are little-endian varints where they are usually small.
inline constexpr std::uint16_t kReplayFormatVersion = 1;

// Frame lengths are whole ticks: real-time play rounds each frame to one (frameTicks), and a
// headless frame of 1/60 s is exactly 1000 of them.
inline constexpr double kFrameTicksPerSecond = 60000.0;
std::uint32_t frameTicks(double seconds);
inline double frameSecondsOf(std::uint32_t ticks) { return ticks / kFrameTicksPerSecond; }
// A real frame's length as the game runs it: whole ticks, at least one, so it can be recorded.
double recordableFrameSeconds(double seconds);

enum class RunOutcome : std::uint8_t { Completed, Failed, Count };

struct ReplayEvent {
  enum class Kind : std::uint8_t {
    Input,      // an injection into the input module (keys, pad, pointers, mouse)
    Control,    // automation used a UI control by path (tap, hold or release)
    Autopilot,  // automation switched the autopilot on or off
    Focus,      // the window gained or lost the focus
    AppPause,   // the app was paused (backgrounded, or a full-screen ad) or resumed
    Screen,     // the window's size changed (x by y pixels in `input.value`)
    Reward,     // a watched rewarded video paid its reward (the code in `input.code`)
    Count
  };
  enum class ControlAction : std::uint8_t { Tap, Hold, Release, Count };
  std::uint32_t frame = 0;  // from the run's first frame (0)
  Kind kind = Kind::Input;
  engine::InputEvent input;  // Input, Screen, Reward
  ControlAction action = ControlAction::Tap;
  std::string path;   // Control
  bool on = false;    // Autopilot, Focus, AppPause

  bool operator==(const ReplayEvent&) const = default;
};

// Frames [first, first + count) all took `ticks`.
struct FrameRun {
  std::uint32_t count = 0;
  std::uint32_t ticks = 0;
  bool operator==(const FrameRun&) const = default;
};

struct ReplayRun {
  ModeId mode = ModeId::StoryMode;
  std::int32_t level = 0;  // the level, or the open-world task, this run is kept for
  std::int32_t car = 0;    // garage index of the car driven
  RunOutcome outcome = RunOutcome::Completed;
  float seconds = 0;       // of the countdown used when the outcome came
  std::uint64_t fingerprint = 0;  // of the level and car data the run was played on
  std::int32_t memoryMB = 0;
  std::int32_t screenWidth = 1280, screenHeight = 720;
  bool focused = true;
  bool appPaused = false;
  engine::Time::Clock clock;  // as the run's first frame began
  engine::SettingValues settings;
  std::vector<FrameRun> frames;  // every frame of the run, the last being the outcome's
  std::vector<ReplayEvent> events;  // in the order they came

  std::uint32_t frameCount() const;
  bool operator==(const ReplayRun&) const = default;
};

std::vector<std::uint8_t> encodeReplay(const ReplayRun& run);
// The run, or why the bytes are not one this game can play (a clear sentence for the player).
std::variant<ReplayRun, std::string> decodeReplay(std::span<const std::uint8_t> bytes);

// Limits a file must keep; anything beyond is refused, not trimmed.
inline constexpr std::size_t kMaxReplayBytes = 16u << 20;
inline constexpr std::uint32_t kMaxReplayFrames = 24u * 3600u * 60u;  // a day at 60 frames a second
inline constexpr std::size_t kMaxReplayEvents = 4'000'000;
inline constexpr std::size_t kMaxReplaySettings = 4096;
inline constexpr std::size_t kMaxReplayText = 4096;  // bytes of a key, a text value or a path

}  // namespace game
