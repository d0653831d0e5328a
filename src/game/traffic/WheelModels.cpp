/*
 * Copies the pose of a wheel collider onto its model in the late update, skipping pairs where
 * either of the two is missing.
 */
#include "game/traffic/WheelModels.h"

#include "engine/physics/WheelCollider.h"

namespace game {

void WheelModels::onLateUpdate() {
  for (const Pair& w : wheels) {
    engine::WheelCollider* collider = w.collider.get();
    engine::SceneObject* model = w.model.get();
    if (!collider || !model) continue;
    engine::Vec3 position;
    engine::Quat rotation;
    collider->getWorldPose(position, rotation);
    model->transform().setPositionAndRotation(position, rotation);
  }
}

}  // namespace game
