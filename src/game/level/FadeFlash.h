#pragma once
#include "engine/core/Engine.h"

namespace engine {
class Image;
}

namespace game {

// The full-screen fade: each time it is switched on it starts black and clears by itself over
// `seconds` of real time (so a pause never leaves the screen dark). It takes no touches.
class FadeFlash : public engine::Component {
 public:
  engine::Ref<engine::Image> image;
  float seconds = 0.9f;

  void onEnable() override;
  void onUpdate() override;

 private:
  float elapsed_ = 0;
};

}  // namespace game
