/*
 * Reads the framebuffer back into memory and encodes it as a PNG; readPixels() delivers the row
 * order that writePng() expects.
 */
#include "engine/platform/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>

#include "engine/platform/Gl.h"

namespace engine {

std::vector<std::uint8_t> readPixels(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  // No padding between rows, as the buffer holds exactly width * 4 bytes for each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  // Flips the rows: with height 3, output row 0 comes from GL row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), row,
                topDown.data() + row * static_cast<std::size_t>(y));
  return topDown;
}

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  // A buffer that is too short is refused, since the encoder would read past its end.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

}  // namespace engine
