#pragma once

namespace engine {

// An off-screen colour target a camera can draw into (the minimap). Plain data so the UI can
// show it without linking the renderer: the GL backend fills uiTextureId once the texture
// exists, and the UI draws it when it is non-null. Its rows run bottom-up, as GL keeps them.
struct RenderTexture {
  int width = 256, height = 256;
  void* uiTextureId = nullptr;
};

}  // namespace engine
