#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class WheelCollider;
}

namespace game {

// Keeps each wheel model where its wheel collider holds the wheel: on the suspension, turned
// by the steering, spinning with the wheel. A model of a switched-off wheel stays put.
class WheelModels : public engine::Component {
 public:
  struct Pair {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::SceneObject> model;
  };
  std::vector<Pair> wheels;

  void onLateUpdate() override;
};

}  // namespace game
