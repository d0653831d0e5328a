#pragma once
#include "engine/core/Settings.h"

namespace game {

// The level a story or arcade scene plays: the stored "Level", the last level when it is
// past the end (the stored value is kept), the first when it is negative.
int levelToPlay(const engine::SettingsStore& store, int levelCount);
// The car a level scene drives: the stored "SelectedCar" (default 1 once the reward car has
// been claimed, else 0), car 0 when that index has no car.
int carToDrive(const engine::SettingsStore& store, int carCount);

}  // namespace game
