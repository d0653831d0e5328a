#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace game {

// Hides its own object when a collider with the given tag enters its trigger volume (a
// roadblock that a mission vehicle knocks away, a marker the player drives through).
class selffalse : public engine::Component {
 public:
  std::string tagofcollider;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
