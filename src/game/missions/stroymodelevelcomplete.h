#pragma once
#include "engine/core/Engine.h"

namespace game {

// A story mission's completion volume: the player's car arriving ends the level.
class stroymodelevelcomplete : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
