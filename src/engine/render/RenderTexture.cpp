#include "engine/render/RenderTexture.h"

namespace engine {

std::vector<std::uint16_t> packRgb565(std::span<const std::uint8_t> rgba) {
  const auto to = [](std::uint8_t v, unsigned most) { return static_cast<unsigned>((v * most + 127) / 255); };
  std::vector<std::uint16_t> out;
  out.reserve(rgba.size() / 4);
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    out.push_back(static_cast<std::uint16_t>(to(rgba[i], 31) << 11 | to(rgba[i + 1], 63) << 5 | to(rgba[i + 2], 31)));
  return out;
}

}  // namespace engine
