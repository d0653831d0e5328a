#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Opacity.h"

namespace game {

// Fades the on-screen driving controls out while the player drives with the keyboard or a
// gamepad, and back in at the first touch, mouse click or mouse move. It only sets their
// opacity: when they are up at all stays the scene's to decide (cutscenes, panels), and a
// faded-out control still answers a tap, which also brings them all back.
class TouchControlsFade : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Opacity>> controls;
  float fadeSeconds = 0.25f;  // real time, so it also runs while the game stands still
  static constexpr float kMouseMovePixels = 4;

  bool shown() const { return shown_; }

  void onUpdate() override;

 private:
  bool shown_ = true;
  int pointerPresses_ = 0;
};

}  // namespace game
