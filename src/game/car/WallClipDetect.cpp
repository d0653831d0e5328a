/*
 * Casts a sphere backwards from the camera each frame, easing it forward on its rig while a wall
 * is hit and otherwise snapping it to the rig's origin.
 */
#include "game/car/WallClipDetect.h"

#include <algorithm>

#include "engine/physics/PhysicsModule.h"

namespace game {

void WallClipDetect::onUpdate() {
  engine::SceneObject* camera = vehCamera.get();
  auto* physics = engine().module<engine::PhysicsModule>();
  if (!camera || !physics) return;
  engine::Transform& t = camera->transform();
  hit = physics->sphereCast(t.position(), 0.5f, -t.forward(), rayLength, 1 << kWallLayer);
  const engine::Vec3 local = t.localPosition();
  if (!hit || local.z < 0) {
    t.setLocalPosition(engine::Vec3(0.0f));
    return;
  }
  // From z 0, a hit at distance 3 with rayLength 5 gives a goal of 1.5.
  const engine::Vec3 pulled(0, 0, local.z + rayLength - hit->distance - 0.5f);
  const float f = std::clamp(engine().time().deltaTime() * lerpSpeed, 0.0f, 1.0f);
  t.setLocalPosition(local + (pulled - local) * f);
}

}  // namespace game
