#pragma once
#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

// Draws its object and everything under it at `alpha` (0..1; nested ones multiply). Only the
// look changes: the controls under it still take pointers, so a faded-out control answers a
// tap as it would when shown. At 0 nothing is drawn and the objects count as not visible.
class Opacity final : public Component {
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = std::clamp(alpha != alpha ? 1.0f : alpha, 0.0f, 1.0f); }

 private:
  float alpha_ = 1;
};

}  // namespace engine
