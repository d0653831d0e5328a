#pragma once
#include "engine/core/Math.h"

namespace game {

// The meters' three colours (red, green, blue, alpha).
inline constexpr engine::Color kMeterGreen{0, 1, 0, 1};
inline constexpr engine::Color kMeterYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr engine::Color kMeterRed{1, 0, 0, 1};

}  // namespace game
