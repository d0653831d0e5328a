/*
 * Holds the stored values that need more than one plain read or write: control bindings, car
 * ownership, level records, coins and level progress. Names for cars and records are put together
 * from a prefix and an index, and reader and writer share the same helper so they cannot drift
 * apart. Records and bindings are checked as they are read, so damaged text or numbers fall back
 * instead of reaching the game.
 */
#include "game/shell/StoredKeys.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace game {

namespace {

constexpr std::string_view kNone = "-";

// Takes the next word from the stream, so calls must follow the order in which set writes them.
// With "up -" the first key is up, the second is none and the pad input, having no word, takes its
// fallback.
template <class Code, class FromName>
std::optional<Code> word(std::istringstream& in, std::optional<Code> fallback, FromName fromName) {
  std::string w;
  if (!(in >> w)) return fallback;
  if (w == kNone) return std::nullopt;
  if (auto code = fromName(w)) return code;
  return fallback;
}

template <class Code, class Name>
std::string word(std::optional<Code> code, Name name) {
  return code ? std::string(name(*code)) : std::string(kNone);
}

}  // namespace

ControlBinding BindingKey::get(const engine::SettingsStore& s, const ControlBinding& fallback) const {
  if (!s.hasKey(name)) return fallback;
  std::istringstream in(s.getString(name));
  ControlBinding b;
  b.key = word(in, fallback.key, engine::keyFromName);
  b.altKey = word(in, fallback.altKey, engine::keyFromName);
  b.pad = word(in, fallback.pad, engine::padInputFromName);
  return b;
}

void BindingKey::set(engine::SettingsStore& s, const ControlBinding& b) const {
  s.setString(name, word(b.key, engine::keyName) + " " + word(b.altKey, engine::keyName) + " " +
                        word(b.pad, engine::padInputName));
}

namespace keys {
std::string vehicleStatusName(int carIndex) {
  return std::string(kVehicleStatusPrefix) + std::to_string(carIndex);
}
bool VehicleStatus::owned(const engine::SettingsStore& s, int carIndex) {
  return s.getInt(vehicleStatusName(carIndex)) == 1;
}
void VehicleStatus::setOwned(engine::SettingsStore& s, int carIndex) { s.setInt(vehicleStatusName(carIndex), 1); }

namespace {
// These words are part of stored key names: changing one leaves the records saved under it unread.
std::string_view modeWord(ModeId mode) {
  switch (mode) {
    case ModeId::StoryMode: return "Story";
    case ModeId::ArcadeMode: return "Arcade";
    case ModeId::OpenWorld: return "OpenWorld";
  }
  return "Story";
}
std::string recordName(std::string_view prefix, ModeId mode, int index) {
  return std::string(prefix) + std::string(modeWord(mode)) + std::to_string(index);
}
bool usable(const LevelRecord& r) {
  return r.seconds > 0 && r.seconds <= kCountdownSeconds && r.stars >= 1 && r.stars <= kMostStars;
}
}  // namespace

std::string bestTimeName(ModeId mode, int index) { return recordName(kBestTimePrefix, mode, index); }
std::string starsName(ModeId mode, int index) { return recordName(kStarsPrefix, mode, index); }

std::optional<LevelRecord> LevelRecords::best(const engine::SettingsStore& s, ModeId mode, int index) {
  const std::string time = bestTimeName(mode, index), stars = starsName(mode, index);
  if (!s.hasKey(time) || !s.hasKey(stars)) return std::nullopt;
  // The -1 fallback fails the above-0 test in usable, so a time that reads as the fallback yields
  // no record.
  const LevelRecord r{s.getFloat(time, -1.0f), s.getInt(stars)};
  if (!usable(r)) return std::nullopt;
  return r;
}

bool LevelRecords::keep(engine::SettingsStore& s, ModeId mode, int index, LevelRecord run) {
  if (!usable(run)) return false;
  const std::optional<LevelRecord> kept = best(s, mode, index);
  const bool faster = !kept || run.seconds < kept->seconds;
  // Time and stars are merged separately: 80 s with 2 stars kept and a run of 90 s with 3 stars
  // give 80 s with 3 stars, written although the result is false.
  const LevelRecord merged{faster ? run.seconds : kept->seconds, kept ? std::max(kept->stars, run.stars) : run.stars};
  if (kept && merged == *kept) return false;
  auto write = s.batch();
  s.setFloat(bestTimeName(mode, index), merged.seconds);
  s.setInt(starsName(mode, index), merged.stars);
  return faster;
}
}  // namespace keys

void addCoins(engine::SettingsStore& s, std::int32_t delta) {
  // Summed in 64 bits so the addition cannot overflow before the clamp: 10 coins less 25 gives 0.
  const std::int64_t sum = std::int64_t{keys::Coins.get(s)} + delta;
  keys::Coins.set(s, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

void recordLevelPassed(engine::SettingsStore& s, const IntKey& progressKey, int levelCount, int levelIndex) {
  if (levelIndex < 0 || levelIndex >= levelCount) return;
  const int next = levelIndex + 1;
  keys::Level.set(s, next);
  // Replaying level index 2 with progress at 7 sets Level to 3 and leaves progress at 7.
  if (progressKey.get(s) < next) progressKey.set(s, next);
}

int nextOpenWorldTask(int task) {
  const int next = task + 1;
  // Task 8 leads back to 1, not 0, so the first task is not repeated.
  return next >= kOpenWorldTaskCount ? 1 : next;
}

bool openWorldTaskUnderWay(const engine::SettingsStore& s) { return keys::inlevel.get(s) == "True"; }

}  // namespace game
