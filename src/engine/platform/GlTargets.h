#pragma once
#include <map>
#include <memory>
#include <utility>

#include "engine/platform/Gl.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Framebuffers for render textures. A texture gets its GL colour texture on first use
// (and again when its size changes); uiTextureId then names it for the UI. Targets whose
// RenderTexture has died are freed by sweep().
class GlTargets {
 public:
  GlTargets() = default;
  ~GlTargets();
  GlTargets(const GlTargets&) = delete;
  GlTargets& operator=(const GlTargets&) = delete;

  // How a target's colour is kept. One only ever copied over the window keeps the window's own
  // byte order (blue first), so the copy converts nothing; one the UI shows keeps red first:
  // Mesa 22's llvmpipe, on its quick path for a window without depth, drops blended
  // rectangles that read blue-first textures.
  enum class Bytes { ForUi, ForWindow };

  // Binds the texture's framebuffer for drawing. `scale` draws it at that share of its width
  // and height (the UI shows it stretched to the same place). Returns the size drawn at.
  std::pair<int, int> bind(const std::shared_ptr<RenderTexture>& texture, float scale = 1.0f,
                           Bytes bytes = Bytes::ForUi);
  // The GL colour texture of a target bound before, or 0.
  GLuint colorOf(const RenderTexture& texture) const;
  // Makes the picture's pixels its texture (no framebuffer: nothing draws into it) and frees
  // them. A picture without a full set of pixels is left as it is.
  void upload(const std::shared_ptr<RenderTexture>& picture);
  void sweep();

 private:
  struct Target {
    std::weak_ptr<RenderTexture> texture;
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
  };
  static void create(Target& t, int width, int height, Bytes bytes);
  static void release(Target& t);

  std::map<const RenderTexture*, Target> targets_;
};

}  // namespace engine
