#pragma once
#include "engine/core/Engine.h"

namespace game {

// Hides the level's cutscene speed-up button once the player's car drives into the volume.
class onofftrigger : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
