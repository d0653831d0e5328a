#pragma once
#include <array>

struct ImFont;
struct ImFontAtlas;

namespace engine {

class Log;

// DejaVu Sans, regular and bold, baked at a few pixel sizes into the ImGui font atlas; text
// is drawn from the nearest larger bake, scaled.
class UiFonts {
 public:
  static constexpr std::array<float, 3> kBakedSizes{18, 36, 72};
  static constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // A missing font file falls back to ImGui's own font, with a warning to `log` if given.
  void load(ImFontAtlas& atlas, Log* log);
  const ImFont* pick(bool bold, float pixels) const;

 private:
  std::array<ImFont*, kBakedSizes.size()> regular_{};
  std::array<ImFont*, kBakedSizes.size()> bold_{};
};

}  // namespace engine
