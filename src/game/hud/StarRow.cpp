/*
 * Clamps and keeps the count, then recolours the stars: 2 gives lit, lit, unlit.
 */
#include "game/hud/StarRow.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace game {

void StarRow::show(int count) {
  shown_ = std::clamp(count, 0, kStars);
  for (int i = 0; i < kStars; ++i)
    if (engine::Image* star = stars[i].get()) star->iconColor = i < shown_ ? lit : unlit;
}

}  // namespace game
