#pragma once
#include <cstdint>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {

class UiFonts;

// What a graphic draws with: the frame's draw list, the baked fonts, the canvas' pixels per
// reference unit and the opacity its object is drawn at (see Opacity).
struct UiPaint {
  ImDrawList& list;
  const UiFonts& fonts;
  float scale;
  float alpha = 1;
};

// Packed RGBA for the draw list.
std::uint32_t packColor(const Color& c);
Color multiply(const Color& a, const Color& b);

}  // namespace engine
