#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// An off-screen colour target a camera can draw into, or a picture made once (the minimap's
// town). Plain data so the UI can show it without linking the renderer: the GL backend fills
// uiTextureId once the texture exists, and the UI draws it when it is non-null. Its rows run
// bottom-up, as GL keeps them.
struct RenderTexture {
  int width = 256, height = 256;
  void* uiTextureId = nullptr;
  // A picture's RGBA bytes, width x height, rows bottom-up: handed to the renderer with
  // RenderModule::show, which uploads them once and then frees this copy.
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
