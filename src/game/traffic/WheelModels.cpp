#include "game/traffic/WheelModels.h"

#include "engine/physics/WheelCollider.h"
#include "engine/render/RenderModule.h"

namespace game {

void WheelModels::onLateUpdate() {
  if (!engine::picturesAreSeen(engine())) return;
  for (const Pair& w : wheels) {
    engine::WheelCollider* collider = w.collider.get();
    engine::SceneObject* model = w.model.get();
    // A wheel switched off (a car following its lane far away) leaves its model where it was.
    if (!collider || !model || !collider->isActiveAndEnabled()) continue;
    engine::Vec3 position;
    engine::Quat rotation;
    collider->getWorldPose(position, rotation);
    model->transform().setPositionAndRotation(position, rotation);
  }
}

}  // namespace game
