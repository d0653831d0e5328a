#pragma once
#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {

// Symbols drawn in code, so the game ships no image files. Arrow points right at angle 0.
enum class Icon {
  None, Arrow, Play, Pause, Gear, Close, Coin, Lock, Star, Steering, Pedal, Home, Restart, Check,
  Sound, Music, Siren, Video, Needle
};

// Draws the icon inside a circle of `radius` pixels, turned counter-clockwise by `degrees`.
void drawIcon(ImDrawList& list, Icon icon, Vec2 centre, float radius, float degrees, const Color& color);

}  // namespace engine
