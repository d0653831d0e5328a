#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "game/replay/ReplayFile.h"

namespace game {

// The runs kept in the data folder's `replays/`: for each level (and open-world task) the last
// run played and the best one (completed in the shortest time). Written whole to a temporary
// file and renamed over the old one, so a crash leaves the old run or the new, never half of one.
enum class KeptRun { Last, Best };

// "story-03-last.replay", "arcade-10-best.replay", "openworld-task-2-last.replay": the level's
// number as the player reads it.
std::string keptRunName(ModeId mode, int level, KeptRun which);

// Reads a replay file: the run, or why it cannot be played.
std::variant<ReplayRun, std::string> readReplayFile(const std::filesystem::path& file);

// Keeps `run` as the last of its level, and as the best when it is completed faster than the
// best kept (or the best kept can no longer be read or was played on other data). Returns what
// went wrong, if anything, for the log.
std::optional<std::string> keepRun(const std::filesystem::path& folder, const ReplayRun& run);

}  // namespace game
