#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An off-screen colour target a camera can draw into, or a picture made once (the minimap's
// town). Plain data so the UI can show it without linking the renderer: the GL backend fills
// uiTextureId once the texture exists, and the UI draws it when it is non-null. Its rows run
// bottom-up, as GL keeps them.
struct RenderTexture {
  int width = 256, height = 256;
  void* uiTextureId = nullptr;
  // A picture's colours in five, six and five bits (a map's flat colours need no more, at half
  // the memory of RGBA), width x height, rows bottom-up: handed to the renderer with
  // RenderModule::show, which uploads them once and then frees this copy.
  std::vector<std::uint16_t> rgb565;
};

// A colour (alpha dropped, each channel held to 0..1) as RenderTexture::rgb565 keeps it,
// rounded to the nearest step; and back.
std::uint16_t packRgb565(Color c);
Color unpackRgb565(std::uint16_t pixel);

}  // namespace engine
