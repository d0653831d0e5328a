#pragma once
#include "engine/core/Engine.h"

namespace game {

// Sets the process-wide target frame rate once.
class limitFramerate : public engine::Component {
 public:
  void onCreate() override { engine().device().setTargetFrameRate(60); }
};

}  // namespace game
