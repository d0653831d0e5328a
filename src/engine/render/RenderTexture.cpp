/*
 * Packs colours into sixteen-bit pixels and unpacks them, both ways dividing each channel into the
 * same number of steps.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr unsigned kMostRed = 31, kMostGreen = 63, kMostBlue = 31;
}

std::uint16_t packRgb565(Color c) {
  const auto step = [](float v, unsigned most) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * static_cast<float>(most)));
  };
  // (1, 0.5, 0) gives steps 31, 32 and 0, packed as 0xFC00.
  return static_cast<std::uint16_t>(step(c.r, kMostRed) << 11 | step(c.g, kMostGreen) << 5 | step(c.b, kMostBlue));
}

Color unpackRgb565(std::uint16_t pixel) {
  return {static_cast<float>(pixel >> 11) / kMostRed, static_cast<float>((pixel >> 5) & kMostGreen) / kMostGreen,
          static_cast<float>(pixel & kMostBlue) / kMostBlue, 1.0f};
}

}  // namespace engine
