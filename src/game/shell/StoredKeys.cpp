#include "game/shell/StoredKeys.h"

#include <algorithm>
#include <cstdint>

namespace game {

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
