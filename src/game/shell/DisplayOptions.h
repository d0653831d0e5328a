#pragma once
// The player's display options: stored in the settings, applied to the window (through the
// device) and to the renderer. Without a window they are stored and read all the same.
#include <array>

#include "engine/core/Device.h"
#include "engine/render/RenderQuality.h"
#include "game/shell/StoredKeys.h"

namespace engine {
class Engine;
}

namespace game {

struct WindowSizeChoice {
  int width, height;
};
inline constexpr std::array<WindowSizeChoice, kWindowSizeCount> kWindowSizes{{{1280, 720}, {1600, 900}, {1920, 1080}}};

// The window the stored options ask for.
engine::DisplayMode storedDisplayMode(const engine::SettingsStore& s);
engine::QualityLevel storedQuality(const engine::SettingsStore& s);

// A change from the options panel: stored, then applied at once. Only the option changed
// is touched, so a size given on the command line stays until the player picks another.
void chooseFullscreen(engine::Engine& engine, bool on);
void chooseWindowSize(engine::Engine& engine, int choice);
void chooseVsync(engine::Engine& engine, bool on);
void chooseQuality(engine::Engine& engine, engine::QualityLevel level);

}  // namespace game
