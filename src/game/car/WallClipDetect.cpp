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
  float pull = std::min(rayLength - hit->distance - 0.5f, maxPull - local.z);
  // Never into what lies ahead (the car, the ground under a pitched view): a pull forward stops
  // short of the first thing straight in front of the camera.
  if (pull > 0)
    if (const auto ahead = physics->raycast(t.position(), t.forward(), pull + kClearAhead, engine::kAllLayers,
                                            engine::QueryTriggers::Ignore))
      pull = std::min(pull, std::max(0.0f, ahead->distance - kClearAhead));
  const engine::Vec3 pulled(0, 0, std::min(local.z + pull, std::max(room, 0.0f)));
  const float f = std::clamp(engine().time().deltaTime() * lerpSpeed, 0.0f, 1.0f);
  t.setLocalPosition(local + (pulled - local) * f);
}

}  // namespace game
