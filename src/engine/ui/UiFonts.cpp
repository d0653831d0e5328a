#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The whole file in ImGui's own allocation (the atlas frees it), or null when it cannot be read.
void* readFont(const char* file, int& size) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return nullptr;
  const std::streamoff length = in.tellg();
  if (length <= 0) return nullptr;
  void* data = IM_ALLOC(static_cast<std::size_t>(length));
  in.seekg(0);
  if (!in.read(static_cast<char*>(data), length)) {
    IM_FREE(data);
    return nullptr;
  }
  size = static_cast<int>(length);
  return data;
}

// Bakes `file` at each size, or ImGui's own font (scaled) when it cannot be read. The sizes
// share one copy of the file, held by the first.
template <std::size_t N>
void bakeAll(ImFontAtlas& atlas, const char* file, std::array<ImFont*, N>& out, Log* log) {
  int size = 0;
  void* data = readFont(file, size);
  if (!data && log) log->warn(std::string("UI font missing, using the built-in one: ") + file);
  for (std::size_t i = 0; i < N; ++i) {
    ImFontConfig config;
    config.OversampleH = 1;  // drawn scaled anyway; keeps the atlas small
    config.SizePixels = UiFonts::kBakedSizes[i];
    config.FontDataOwnedByAtlas = i == 0;
    out[i] = data ? atlas.AddFontFromMemoryTTF(data, size, config.SizePixels, &config) : atlas.AddFontDefault(&config);
  }
}

}  // namespace

void UiFonts::load(ImFontAtlas& atlas, Log* log) {
  bakeAll(atlas, kRegularFile, regular_, log);
  bakeAll(atlas, kBoldFile, bold_, log);
}

const ImFont* UiFonts::pick(bool bold, float pixels) const {
  auto& fonts = bold ? bold_ : regular_;
  for (std::size_t i = 0; i < kBakedSizes.size(); ++i)
    if (pixels <= kBakedSizes[i]) return fonts[i];
  return fonts.back();
}

}  // namespace engine
