#pragma once
#include "engine/core/Engine.h"

namespace game {

// Hides its own object two seconds after it first runs (a short-lived effect or notice).
// It runs once in its life: shown again later, the object stays shown.
class turnitselfoff : public engine::Component {
 public:
  static constexpr float kDelay = 2.0f;

  void DisableSelf();

  void onStart() override;
};

}  // namespace game
