/*
 * Rates a finished run, testing the tighter limit first; even the slowest earns one star.
 */
#include "game/level/StarTimes.h"

namespace game {

int starsFor(float seconds, const StarTimes& times) {
  if (seconds <= times.three) return 3;
  if (seconds <= times.two) return 2;
  return 1;
}

}  // namespace game
