#pragma once
#include "engine/core/Engine.h"

namespace game {

// Shows `revealed` once `arriving` (a vehicle) drives into this volume: the completion volume
// of a story escort appears only when the escorted car is at its destination.
class RevealOnArrival : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> arriving;
  engine::Ref<engine::SceneObject> revealed;

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
