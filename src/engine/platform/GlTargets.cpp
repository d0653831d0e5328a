/*
 * Keeps the GL objects behind each RenderTexture in a map keyed by the texture's address, with a
 * weak pointer beside them to tell whether that address still belongs to the same texture. Drawing
 * targets are made on demand by bind(), pictures by upload(), and both hand the GL name back
 * through uiTextureId. Calls that make or free objects need the GL context current.
 */
#include "engine/platform/GlTargets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Targets delete nothing by themselves, so this must run while the GL context still exists.
GlTargets::~GlTargets() {
  for (auto& [key, t] : targets_) release(t);
}

std::pair<int, int> GlTargets::bind(const std::shared_ptr<RenderTexture>& texture, float scale, Bytes bytes) {
  Target& t = targets_[texture.get()];
  // A width of 1366 at 0.7 gives 956; the lower bound of 1 keeps a tiny or zero size from making
  // an empty texture.
  auto pixels = [scale](int size) { return std::clamp(static_cast<int>(std::lround(size * scale)), 1, 8192); };
  const int w = pixels(texture->width), h = pixels(texture->height);
  // A new entry holds an empty weak pointer, and a new texture at a dead one's address fails the
  // comparison as well, so both get fresh objects. `bytes` counts only when a target is made.
  if (t.texture.lock() != texture || t.width != w || t.height != h) {
    release(t);
    t.texture = texture;
    create(t, w, h, bytes);
    texture->uiTextureId = reinterpret_cast<void*>(static_cast<std::uintptr_t>(t.color));
  }
  // Needed for a reused target, since only create() binds as it goes. The viewport is left to the
  // caller, who gets the size for it.
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  return {w, h};
}

void GlTargets::upload(const std::shared_ptr<RenderTexture>& picture) {
  const auto w = static_cast<std::size_t>(std::max(picture->width, 0)), h = static_cast<std::size_t>(std::max(picture->height, 0));
  // A second upload of the same picture also stops here, its pixels having been freed, and keeps
  // the texture made before.
  if (w == 0 || h == 0 || w > 8192 || h > 8192 || picture->rgb565.size() != w * h) return;
  Target& t = targets_[picture.get()];
  release(t);
  t.texture = picture;
  t.width = picture->width;
  t.height = picture->height;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  // Rows are tightly packed two-byte pixels: at width 3 a row is 6 bytes, but GL's default
  // alignment of 4 would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB565, t.width, t.height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, picture->rgb565.data());
  // GL's default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Swapping with an empty vector gives the memory back, which clear() would not; GL has its own
  // copy by now.
  std::vector<std::uint16_t>().swap(picture->rgb565);
  picture->uiTextureId = reinterpret_cast<void*>(static_cast<std::uintptr_t>(t.color));
}

GLuint GlTargets::colorOf(const RenderTexture& texture) const {
  const auto it = targets_.find(&texture);
  return it == targets_.end() ? 0 : it->second.color;
}

void GlTargets::create(Target& t, int width, int height, Bytes bytes) {
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.color);
  glBindTexture(GL_TEXTURE_2D, t.color);
  // Unsized and described as blue-first bytes, Mesa keeps the colour in that order.
  if (bytes == Bytes::ForWindow)
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Depth is only tested while drawing, never sampled, so a renderbuffer is enough.
  glGenRenderbuffers(1, &t.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
}

// Zeroing the names makes a repeated release harmless, and lets bind() and upload() call this on a
// new entry.
void GlTargets::release(Target& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.color) glDeleteTextures(1, &t.color);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t.fbo = t.color = t.depth = 0;
}

void GlTargets::sweep() {
  for (auto it = targets_.begin(); it != targets_.end();) {
    // The GL objects go before the entry, as erasing it would lose their names.
    if (it->second.texture.expired()) {
      release(it->second);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
