#pragma once
// How run times are written on screen: the result card, the level grid and the ghost's gap.
#include <string>

namespace game {

// "1:23.4": minutes, seconds and tenths (rounded to the nearest tenth).
std::string runTimeText(float seconds);
// The gap to the ghost at the same place on its line: "-2.4 s" ahead of it, "+1.0 s" behind.
std::string gapText(float seconds);

}  // namespace game
