#pragma once
#include "engine/core/Engine.h"
#include "engine/render/Animation.h"

namespace game {

// The splash scene's controller: moves on to the menu after 3 s offline, or after an
// interstitial chance at 25 s and one more second online.
class Splashmanager : public engine::Component {
 public:
  bool _isLoaded = false;
  engine::Ref<engine::Animation> animationComponent;  // the splash animation; nothing drives it here

  void onStart() override;
  void LoadScene();
  void CallLoadScene();
  engine::Routine CheckAppOpenHCPM();
  void exposeOperations(engine::OperationTable& ops) override;
};

}  // namespace game
