#include "engine/ui/UiFonts.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Bakes `file` at each size, or ImGui's own font (scaled) when the file is missing.
template <std::size_t N>
void bakeAll(ImFontAtlas& atlas, const char* file, std::array<ImFont*, N>& out, Log* log) {
  bool present = std::filesystem::exists(file);
  if (!present && log) log->warn(std::string("UI font missing, using the built-in one: ") + file);
  for (std::size_t i = 0; i < N; ++i) {
    ImFontConfig config;
    config.OversampleH = 1;  // drawn scaled anyway; keeps the atlas small
    config.SizePixels = UiFonts::kBakedSizes[i];
    out[i] = present ? atlas.AddFontFromFileTTF(file, config.SizePixels, &config) : atlas.AddFontDefault(&config);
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
