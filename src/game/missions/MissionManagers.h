#pragma once
#include "engine/core/Math.h"

namespace game {

class PlaySceneManager;

// The manager whose fade and end cutscene the arcade and open-world forms of a mission use:
// the level scenes' manager in arcade mode, the open world's in the open world, none in story
// mode (whose missions end through the story's own steps).
PlaySceneManager* modeManager();

// The meters' three colours (red, green, blue, alpha).
inline constexpr engine::Color kMeterGreen{0, 1, 0, 1};
inline constexpr engine::Color kMeterYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kMeterRed{1, 0, 0, 1};

}  // namespace game
