#pragma once
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One pointer as seen this frame. Id 0 is the mouse, 1.. are fingers; positions are pixels
// from the top-left of the window.
struct Touch {
  int id = -1;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
