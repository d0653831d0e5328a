#include "game/shell/StoredKeys.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

namespace game {

namespace {

constexpr std::string_view kNone = "-";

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
}  // namespace keys

void addCoins(engine::SettingsStore& s, std::int32_t delta) {
  const std::int64_t sum = std::int64_t{keys::Coins.get(s)} + delta;
  keys::Coins.set(s, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX)));
}

void recordLevelPassed(engine::SettingsStore& s, const IntKey& progressKey, int levelCount, int levelIndex) {
  if (levelIndex < 0 || levelIndex >= levelCount) return;
  const int next = levelIndex + 1;
  keys::Level.set(s, next);
  if (progressKey.get(s) < next) progressKey.set(s, next);
}

int nextOpenWorldTask(int task) {
  const int next = task + 1;
  return next >= kOpenWorldTaskCount ? 1 : next;
}

bool openWorldTaskUnderWay(const engine::SettingsStore& s) { return keys::inlevel.get(s) == "True"; }

}  // namespace game
