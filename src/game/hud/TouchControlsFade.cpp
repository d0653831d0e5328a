/*
 * Each update decides from the latest input whether the controls should show, then moves their
 * opacity a step that way.
 */
#include "game/hud/TouchControlsFade.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiModule.h"

namespace game {

void TouchControlsFade::onUpdate() {
  const auto* input = engine().module<engine::Input>();
  const auto* ui = engine().module<engine::UiModule>();
  if (!input) return;
  // the UI counts every press it routed, the automation's taps included
  const int presses = ui ? ui->pointerPresses() : 0;
  const bool pointerUsed =
      presses != pointerPresses_ || glm::length(input->mouseDelta()) >= kMouseMovePixels ||
      std::any_of(input->pointers().begin(), input->pointers().end(),
                  [](const engine::Touch& t) { return t.phase == engine::TouchPhase::Began; });
  pointerPresses_ = presses;
  // Pointer use wins over a key pressed in the same frame; with neither, the last choice stands.
  if (pointerUsed)
    shown_ = true;
  else if (input->firstKeyDown() || input->firstPadInputDown())
    shown_ = false;

  // Alpha moved this frame: 0.05 s of a 0.25 s fade gives 0.2, and a duration of zero or less
  // finishes at once.
  const float step = fadeSeconds > 0 ? engine().time().unscaledDeltaTime() / fadeSeconds : 1.0f;
  for (const auto& control : controls)
    if (engine::Opacity* o = control.get()) o->setAlpha(engine::moveTowards(o->alpha(), shown_ ? 1.0f : 0.0f, step));
}

}  // namespace game
