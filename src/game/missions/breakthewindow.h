#pragma once
#include "engine/core/Engine.h"

namespace game {

// A shop window that the stolen car smashes through: when a collider tagged "stolencar"
// enters its trigger volume the glass goes and the shards fly for two seconds. The window
// is not mended; another hit throws the shards again.
class breakthewindow : public engine::Component {
 public:
  static constexpr float kShardSeconds = 2.0f;

  engine::Ref<engine::SceneObject> breakparticles;
  engine::Ref<engine::SceneObject> glass;

  void waitfrosecondfun();

  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
