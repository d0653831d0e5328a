/*
 * Passes each display choice on to the shared display options and then redraws the panel from the
 * settings store. The setters never touch the marks themselves: refresh is the one place that
 * does, and it also runs when the panel is shown.
 */
#include "game/menu/DisplayOptionsPanel.h"

#include <functional>
#include <utility>

#include "engine/core/Operations.h"
#include "game/shell/DisplayOptions.h"

namespace game {

namespace {

// Exactly one mark ends up active when `chosen` is within the array; a number outside it turns
// them all off. Empty references are skipped.
template <std::size_t N>
void mark(const std::array<engine::Ref<engine::SceneObject>, N>& marks, int chosen) {
  for (std::size_t i = 0; i < N; ++i)
    if (marks[i]) marks[i]->setActive(static_cast<int>(i) == chosen);
}

}  // namespace

void DisplayOptionsPanel::SetFullscreen(int on) {
  chooseFullscreen(engine(), on != 0);
  refresh();
}

void DisplayOptionsPanel::SetWindowSize(int choice) {
  chooseWindowSize(engine(), choice);
  refresh();
}

void DisplayOptionsPanel::SetVsync(int on) {
  chooseVsync(engine(), on != 0);
  refresh();
}

void DisplayOptionsPanel::SetQuality(int level) {
  chooseQuality(engine(), static_cast<engine::QualityLevel>(level));  // held to the three levels
  refresh();
}

void DisplayOptionsPanel::refresh() {
  // Read back from the store rather than taken from the setter's argument, so the marks follow
  // what was kept even if the request was adjusted.
  const engine::SettingsStore& s = engine().settings();
  mark(fullscreenMarks, keys::Fullscreen.get(s));
  mark(windowSizeMarks, keys::WindowSize.get(s));
  mark(vsyncMarks, keys::VSync.get(s));
  const int quality = keys::GraphicsQuality.get(s);
  mark(qualityMarks, quality);
  if (qualityNote) qualityNote->text = qualityNotes[static_cast<std::size_t>(quality)];
}

void DisplayOptionsPanel::exposeOperations(engine::OperationTable& ops) {
  using Op = void (DisplayOptionsPanel::*)(int);
  const std::pair<const char*, Op> choices[] = {{"SetFullscreen", &DisplayOptionsPanel::SetFullscreen},
                                                {"SetWindowSize", &DisplayOptionsPanel::SetWindowSize},
                                                {"SetVsync", &DisplayOptionsPanel::SetVsync},
                                                {"SetQuality", &DisplayOptionsPanel::SetQuality}};
  for (const auto& choice : choices) {
    // The member pointer is copied into the lambda, because the local table is gone by the time
    // the operation is called.
    const Op op = choice.second;
    ops.add(choice.first, std::function<void(int)>([this, op](int v) { (this->*op)(v); }));
  }
}

}  // namespace game
