#pragma once
#include <cstdint>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {

class UiFonts;

// What a graphic draws with: the frame's draw list, the baked fonts and the canvas' pixels per
// reference unit.
struct UiPaint {
  ImDrawList& list;
  const UiFonts& fonts;
  float scale;
};

// Packed RGBA for the draw list.
std::uint32_t packColor(const Color& c);
Color multiply(const Color& a, const Color& b);

}  // namespace engine
