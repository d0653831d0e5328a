/*
 * Turns stored choices into usable indexes, falling back when a stored number does not fit the
 * scene.
 */
#include "game/level/LevelSelection.h"

#include <algorithm>

#include "game/shell/StoredKeys.h"

namespace game {

int levelToPlay(const engine::SettingsStore& store, int levelCount) {
  // Without this, the clamp's upper bound would be -1, below its lower bound, which std::clamp
  // does not allow.
  if (levelCount <= 0) return 0;
  return std::clamp(keys::Level.get(store), 0, levelCount - 1);
}

int carToDrive(const engine::SettingsStore& store, int carCount) {
  const bool claimedCar = keys::BackToGarage.get(store) == 1;
  const int index = keys::SelectedCar.get(store, claimedCar ? 1 : 0);
  return index >= 0 && index < carCount ? index : 0;
}

}  // namespace game
