/*
 * Turns seconds into text through whole tenths, so that rounding carries: 59.96 s becomes 600
 * tenths, "1:00.0".
 */
#include "game/hud/RunTimes.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string runTimeText(float seconds) {
  const long tenths = std::lround(std::fmax(seconds, 0.0f) * 10.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

std::string gapText(float seconds) {
  const long tenths = std::lround(std::fabs(seconds) * 10.0f);
  char text[32];
  // The sign follows the rounded value: -0.04 s reads "+0.0 s".
  std::snprintf(text, sizeof text, "%c%ld.%ld s", seconds < 0 && tenths > 0 ? '-' : '+', tenths / 10, tenths % 10);
  return text;
}

}  // namespace game
