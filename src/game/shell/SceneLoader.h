#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"

namespace game {

// The menu's loading screen: on the first loading-mode request it starts its animation and
// loads the scene of the selected mode in the background; later requests are ignored.
class SceneLoader : public engine::Component {
 public:
  bool _once = false;
  engine::Ref<engine::Animation> animationComponent;  // the loading-screen animation

  // Listener of the loading-mode channel; the value is not used.
  void LoadScene(float value);
};

}  // namespace game
