// patrol-icon: draws the game's icon (a police car under its light bar on a night-blue tile)
// and writes it as PNG files of the usual desktop sizes.
//
//   patrol-icon OUTPUT_DIR     writes OUTPUT_DIR/<N>x<N>.png for each size
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSamplesPerAxis = 4;  // 16 samples a pixel smooth the edges
constexpr float kPi = 3.14159265f;

struct Rgba {
  float r, g, b, a;
};

Rgba over(Rgba top, Rgba under) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba rgb(int hex, float alpha = 1) {
  return {float((hex >> 16) & 255) / 255, float((hex >> 8) & 255) / 255, float(hex & 255) / 255, alpha};
}

// Signed distances in the icon's unit square (x right, y down); negative inside.
float roundedBox(float x, float y, float left, float top, float right, float bottom, float radius) {
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

bool insideStar(float x, float y, float cx, float cy, float outer) {
  const float inner = outer * 0.45f;
  const float angle = std::atan2(y - cy, x - cx) + kPi / 2;  // a point straight up
  const float sector = 2 * kPi / 5;
  float a = std::fmod(angle + 2 * kPi, sector) / sector;  // 0..1 across one point
  a = std::abs(a - 0.5f) * 2;                                // 1 at a tip, 0 between tips
  const float reach = inner + (outer - inner) * a;
  return std::hypot(x - cx, y - cy) < reach;
}

// The colour of one point of the icon.
Rgba sample(float x, float y) {
  Rgba c{0, 0, 0, 0};
  if (roundedBox(x, y, 0.03f, 0.03f, 0.97f, 0.97f, 0.2f) < 0) {
    const float t = std::clamp((y - 0.03f) / 0.94f, 0.0f, 1.0f);
    const Rgba top = rgb(0x24479e), bottom = rgb(0x0a1430);
    c = {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
    // The road under the car and the glow of the light bar.
    if (y > 0.78f && y < 0.93f) c = over(rgb(0x30343c, 0.9f), c);
    if (y > 0.845f && y < 0.865f && std::fmod(x + 0.02f, 0.2f) < 0.11f) c = over(rgb(0xe8e0b0, 0.9f), c);
    const float red = std::max(0.0f, 1 - std::hypot(x - 0.42f, y - 0.30f) / 0.34f);
    const float blue = std::max(0.0f, 1 - std::hypot(x - 0.58f, y - 0.30f) / 0.34f);
    c = over(rgb(0xff2a2a, 0.55f * red * red), c);
    c = over(rgb(0x2a7bff, 0.55f * blue * blue), c);
  } else {
    return c;
  }
  // Body: white above the waist, black below, the cabin on top with its windows.
  if (roundedBox(x, y, 0.27f, 0.37f, 0.73f, 0.56f, 0.07f) < 0) c = rgb(0xf4f6fa);
  if (roundedBox(x, y, 0.32f, 0.41f, 0.485f, 0.52f, 0.025f) < 0) c = rgb(0x1b2c55);
  if (roundedBox(x, y, 0.515f, 0.41f, 0.68f, 0.52f, 0.025f) < 0) c = rgb(0x1b2c55);
  if (roundedBox(x, y, 0.1f, 0.51f, 0.9f, 0.73f, 0.06f) < 0) c = y < 0.63f ? rgb(0xf4f6fa) : rgb(0x15171c);
  // The wheels, over the body's lower edge.
  for (float wx : {0.29f, 0.71f}) {
    if (circle(x, y, wx, 0.72f, 0.095f) < 0) c = rgb(0x141414);
    if (circle(x, y, wx, 0.72f, 0.04f) < 0) c = rgb(0xb8bcc4);
  }
  // Head and tail lamps, the badge on the door, the light bar on the roof.
  if (roundedBox(x, y, 0.1f, 0.545f, 0.145f, 0.59f, 0.012f) < 0) c = rgb(0xd8202a);
  if (roundedBox(x, y, 0.855f, 0.545f, 0.9f, 0.59f, 0.012f) < 0) c = rgb(0xfff2b0);
  if (insideStar(x, y, 0.5f, 0.575f, 0.05f)) c = rgb(0xf2c230);
  if (roundedBox(x, y, 0.38f, 0.31f, 0.62f, 0.37f, 0.02f) < 0) c = x < 0.5f ? rgb(0xff3030) : rgb(0x3080ff);
  return c;
}

std::vector<std::uint8_t> draw(int size) {
  std::vector<std::uint8_t> pixels(std::size_t(size) * size * 4);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamplesPerAxis; ++sy)
        for (int sx = 0; sx < kSamplesPerAxis; ++sx) {
          const float x = (px + (sx + 0.5f) / kSamplesPerAxis) / size;
          const float y = (py + (sy + 0.5f) / kSamplesPerAxis) / size;
          const Rgba s = sample(x, y);
          r += s.r * s.a, g += s.g * s.a, b += s.b * s.a, a += s.a;
        }
      std::uint8_t* out = &pixels[(std::size_t(py) * size + px) * 4];
      const float n = kSamplesPerAxis * kSamplesPerAxis;
      auto channel = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      out[0] = channel(a > 0 ? r / a : 0);
      out[1] = channel(a > 0 ? g / a : 0);
      out[2] = channel(a > 0 ? b / a : 0);
      out[3] = channel(a / n);
    }
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: patrol-icon OUTPUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (int size : kSizes) {
    const std::string file = (dir / (std::to_string(size) + "x" + std::to_string(size) + ".png")).string();
    const auto pixels = draw(size);
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::fprintf(stderr, "patrol-icon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
