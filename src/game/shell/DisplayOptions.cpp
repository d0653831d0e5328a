/*
 * Carries the display options between the settings store, the device and the renderer. Each choose
 * function stores its value first and then applies it. Window options go through changeMode, which
 * edits one part of the device's current mode, while quality goes straight to the render module if
 * there is one.
 */
#include "game/shell/DisplayOptions.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderModule.h"

namespace game {

namespace {

template <class Change>
void changeMode(engine::Engine& engine, Change change) {
  // Starts from the device's mode, not the stored one, so fields the change leaves alone keep
  // their present values.
  engine::DisplayMode mode = engine.device().displayMode();
  change(mode);
  engine.device().requestDisplayMode(mode);
}

}  // namespace

engine::DisplayMode storedDisplayMode(const engine::SettingsStore& s) {
  const WindowSizeChoice size = kWindowSizes[static_cast<std::size_t>(keys::WindowSize.get(s))];
  return {size.width, size.height, keys::Fullscreen.get(s) == 1, keys::VSync.get(s) == 1};
}

engine::QualityLevel storedQuality(const engine::SettingsStore& s) {
  return static_cast<engine::QualityLevel>(keys::GraphicsQuality.get(s));
}

void chooseFullscreen(engine::Engine& engine, bool on) {
  keys::Fullscreen.set(engine.settings(), on ? 1 : 0);
  changeMode(engine, [on](engine::DisplayMode& m) { m.fullscreen = on; });
}

void chooseWindowSize(engine::Engine& engine, int choice) {
  keys::WindowSize.set(engine.settings(), choice);
  // Read back because the key corrects bad choices: 7 is stored as 0, giving 1280 x 720, and the
  // index stays inside the table.
  const WindowSizeChoice size = kWindowSizes[static_cast<std::size_t>(keys::WindowSize.get(engine.settings()))];
  changeMode(engine, [size](engine::DisplayMode& m) {
    m.width = size.width;
    m.height = size.height;
  });
}

void chooseVsync(engine::Engine& engine, bool on) {
  keys::VSync.set(engine.settings(), on ? 1 : 0);
  changeMode(engine, [on](engine::DisplayMode& m) { m.vsync = on; });
}

void chooseQuality(engine::Engine& engine, engine::QualityLevel level) {
  keys::GraphicsQuality.set(engine.settings(), static_cast<int>(level));
  if (auto* render = engine.module<engine::RenderModule>()) render->setQuality(storedQuality(engine.settings()));
}

}  // namespace game
