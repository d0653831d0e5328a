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

  // Whether a target keeps an alpha channel. One that is only ever copied opaque over the
  // screen does without: software GL copies it quicker.
  enum class Alpha { Kept, None };

  // Binds the texture's framebuffer for drawing. `scale` draws it at that share of its width
  // and height (the UI shows it stretched to the same place). Returns the size drawn at.
  std::pair<int, int> bind(const std::shared_ptr<RenderTexture>& texture, float scale = 1.0f, Alpha alpha = Alpha::Kept);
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
  static void create(Target& t, int width, int height, Alpha alpha);
  static void release(Target& t);

  std::map<const RenderTexture*, Target> targets_;
};

}  // namespace engine
