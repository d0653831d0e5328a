#pragma once

namespace game {

// "Speed" as the game shows and reasons about it (the HUD, the cars' limits, the missions'
// thresholds): world units (metres) per second times this.
inline constexpr float kSpeedUnitsPerMetrePerSecond = 2.7f;

}  // namespace game
