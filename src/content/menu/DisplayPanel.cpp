// The display options, opened from the settings card: full screen, window size, vsync and
// graphics quality.
#include <array>
#include <span>

#include "content/menu/MenuPanels.h"
#include "game/menu/DisplayOptionsPanel.h"
#include "game/shell/DisplayOptions.h"

namespace content::menu {

using engine::Icon;
using game::DisplayOptionsPanel;

namespace {

struct Choice {
  const char* name;
  std::string caption;
};

}  // namespace

void buildDisplayPanel(const MenuScreens& screens, const MenuWiring& wiring) {
  auto& panel = *screens.display;
  auto& options = panel.addComponent<DisplayOptionsPanel>();
  const engine::Ref<DisplayOptionsPanel> ref(options);
  // Covers the settings card it was opened from; leaving shows that card again.
  auto& box = card(panel, "Card", ui::at({0.5f, 0.5f}, {0, 0}, {1100, 1040}), "DISPLAY");
  auto& close = ui::button(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {90, 90}}, "",
                           buttonStyle(palette::red, Icon::Close));
  wiring.onTapGo(close, &panel, *screens.settings);

  // A row of choice buttons after its label, each with its marker (a check and an underline)
  // shown on the stored choice. `set` is the panel's operation for the row.
  using Set = void (DisplayOptionsPanel::*)(int);
  auto row = [&](std::string name, float y, std::string caption, std::span<const Choice> choices, Set set,
                 std::span<engine::Ref<engine::SceneObject>> marks, float fontSize = 42) {
    ui::text(box, name + "Label", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, y}, {330, 80}}, std::move(caption), 42,
             palette::soft, engine::TextAlign::Left).bold = true;
    // Two choices sit where the settings card's LEFT / RIGHT do; three share the same span.
    const bool pair = choices.size() == 2;
    const float width = pair ? 300.0f : 200.0f, gap = pair ? 30.0f : 16.0f;
    for (std::size_t i = 0; i < choices.size(); ++i) {
      const float x = -150 + width / 2 + static_cast<float>(i) * (width + gap);
      auto& b = ui::button(box, choices[i].name, ui::at({0.5f, 0.5f}, {x, y}, {width, 100}), choices[i].caption,
                           buttonStyle(palette::grey, Icon::None, fontSize));
      wiring.onTap(b, [ref, set, v = static_cast<int>(i)](game::MainManager&) {
        if (ref) ((*ref).*set)(v);
      });
      auto& marker = ui::node(b.object(), "Selected", ui::fill());
      symbol(marker, "Check", {{1, 1}, {1, 1}, {1, 1}, {-6, -4}, {40, 40}}, Icon::Check, palette::gold, 0.8f);
      ui::image(marker, "Underline", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-30, 8}}, palette::gold, 4).raycastTarget = false;
      marks[i] = marker;
    }
  };

  const std::array<Choice, 2> fullscreen{{{"FullscreenOff", "OFF"}, {"FullscreenOn", "ON"}}};
  row("Fullscreen", 270, "FULL SCREEN", fullscreen, &DisplayOptionsPanel::SetFullscreen, options.fullscreenMarks);
  std::array<Choice, game::kWindowSizeCount> sizes;
  const char* sizeNames[] = {"Window1280x720", "Window1600x900", "Window1920x1080"};
  for (std::size_t i = 0; i < sizes.size(); ++i)
    sizes[i] = {sizeNames[i], std::to_string(game::kWindowSizes[i].width) + "x" +
                                  std::to_string(game::kWindowSizes[i].height)};
  row("WindowSize", 130, "WINDOW", sizes, &DisplayOptionsPanel::SetWindowSize, options.windowSizeMarks, 30);
  const std::array<Choice, 2> vsync{{{"VsyncOff", "OFF"}, {"VsyncOn", "ON"}}};
  row("Vsync", -10, "VSYNC", vsync, &DisplayOptionsPanel::SetVsync, options.vsyncMarks);
  const std::array<Choice, game::kQualityLevelCount> quality{
      {{"QualityLow", "LOW"}, {"QualityMedium", "MEDIUM"}, {"QualityHigh", "HIGH"}}};
  row("Quality", -150, "GRAPHICS", quality, &DisplayOptionsPanel::SetQuality, options.qualityMarks, 36);

  auto& note = ui::text(box, "QualityNote", ui::at({0.5f, 0.5f}, {0, -260}, {960, 60}), "", 32, palette::soft);
  options.qualityNote = note;
  options.qualityNotes = {"For slower computers: fewer pixels, lights and far props",
                          "Between the two: a sharper picture, more lights and props",
                          "Every pixel, light and prop"};

  auto& done = ui::button(box, "Back", ui::at({0.5f, 0}, {0, 85}, {420, 100}), "BACK", buttonStyle(palette::green));
  wiring.onTapGo(done, &panel, *screens.settings);
}

}  // namespace content::menu
