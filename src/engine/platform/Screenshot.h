#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The bound framebuffer's pixels as RGBA rows from the top (GL reads them from the bottom).
std::vector<std::uint8_t> readPixels(int width, int height);
// Writes RGBA rows from the top as a PNG. False when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine
