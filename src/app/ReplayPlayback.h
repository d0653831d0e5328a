#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/CommandLine.h"
#include "game/replay/ReplayFile.h"

namespace app {

class Session;

// A recorded run played into a session: the file read and checked against the game's data, the
// session built from the run's start (its stored settings held in memory, its device facts, its
// clock) and the recorded frames run one at a time, each with the inputs that came in it. While
// a playback lives, no run is recorded over the kept ones.
class ReplayPlayback {
 public:
  // The run, or why it cannot be played: not a replay, cut short or damaged, from another
  // version, or recorded on level or car data the game no longer has (a sentence for the player).
  static std::variant<game::ReplayRun, std::string> open(const std::filesystem::path& file);
  // `base` as a session playing `run` needs it: offline (a replay shows no ads: the recorded
  // run's pauses under them are in its inputs), the run's memory, its window size.
  static Options sessionOptions(const Options& base, const game::ReplayRun& run);

  ReplayPlayback(Session& session, const game::ReplayRun& run);
  ~ReplayPlayback();
  ReplayPlayback(const ReplayPlayback&) = delete;
  ReplayPlayback& operator=(const ReplayPlayback&) = delete;

  // Loads the run's scene from its start (into a session just built or rebuilt). Error text.
  std::optional<std::string> start();
  // Runs the next recorded frame, drawn or only run. Error text when the scene could not take
  // an input the run had (the game no longer plays it the same).
  std::optional<std::string> step(bool drawn);

  const game::ReplayRun& run() const { return run_; }
  std::uint32_t framesRun() const { return frame_; }
  std::uint32_t frameCount() const { return frameCount_; }
  bool finished() const { return frame_ >= frameCount_; }
  // The length of the next frame to run (of the last one once finished).
  double nextFrameSeconds() const;
  // How the replayed run has ended so far: "complete", "failed", or the play phase it is in.
  std::string ended() const;
  // Set when the replay has ended otherwise than the recorded run: the sentence saying so.
  std::optional<std::string> endedDifferently() const;

 private:
  Session& session_;
  const game::ReplayRun& run_;
  std::uint32_t frameCount_ = 0;
  std::uint32_t frame_ = 0;
  std::size_t runIndex_ = 0;   // into run_.frames
  std::uint32_t inRun_ = 0;    // frames of that run already played
  std::size_t nextEvent_ = 0;  // into run_.events
};

}  // namespace app
