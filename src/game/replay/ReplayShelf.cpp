/*
 * Turns finished runs into files and back. Writing encodes a run once, stores the bytes under its
 * last name, then copies them to the best name if the run earned it. Reading passes the file's
 * bytes to the decoder, and a reason in text takes the run's place on failure. The file name is
 * built from mode and level alone, so a new run replaces the older one there.
 */
#include "game/replay/ReplayShelf.h"

#include <cstdio>

#include "engine/core/CacheFile.h"

namespace game {

namespace {

const char* modeWord(ModeId mode) {
  switch (mode) {
    case ModeId::StoryMode: return "story";
    case ModeId::ArcadeMode: return "arcade";
    case ModeId::OpenWorld: return "openworld-task";
  }
  return "story";
}

// The tests run left to right, so the best file is looked into only once it has decoded as a run.
// Equal times return false: the older best stays.
bool faster(const ReplayRun& run, const std::filesystem::path& bestFile) {
  auto best = readReplayFile(bestFile);
  auto* kept = std::get_if<ReplayRun>(&best);
  return !kept || kept->outcome != RunOutcome::Completed || kept->fingerprint != run.fingerprint ||
         run.seconds < kept->seconds;
}

}  // namespace

std::string keptRunName(ModeId mode, int level, KeptRun which) {
  char number[16];
  // Levels count from 0: story level 2 becomes "03", open-world task 1 a plain "2".
  std::snprintf(number, sizeof number, mode == ModeId::OpenWorld ? "%d" : "%02d", level + 1);
  return std::string(modeWord(mode)) + "-" + number + (which == KeptRun::Best ? "-best" : "-last") + ".replay";
}

std::variant<ReplayRun, std::string> readReplayFile(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  switch (engine::readCacheFile(file, kMaxReplayBytes, bytes)) {
    case engine::CacheRead::Missing: return "there is no replay " + file.string();
    case engine::CacheRead::Unusable:
      return "the replay " + file.string() + " cannot be read (a folder, too large, or unreadable)";
    case engine::CacheRead::Ok: break;
  }
  return decodeReplay(bytes);
}

std::optional<std::string> keepRun(const std::filesystem::path& folder, const ReplayRun& run) {
  const std::vector<std::uint8_t> bytes = encodeReplay(run);
  std::string why = engine::writeCacheFile(folder / keptRunName(run.mode, run.level, KeptRun::Last), bytes);
  const auto best = folder / keptRunName(run.mode, run.level, KeptRun::Best);
  // A failed write of the last run skips the best one, and its reason is what the caller gets.
  if (why.empty() && run.outcome == RunOutcome::Completed && faster(run, best)) why = engine::writeCacheFile(best, bytes);
  if (why.empty()) return std::nullopt;
  return why;
}

}  // namespace game
