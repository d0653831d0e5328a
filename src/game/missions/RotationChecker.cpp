/*
 * Probes below its own position on each physics step and zeroes the parent's roll when the ray
 * misses.
 */
#include "game/missions/RotationChecker.h"

#include "engine/physics/PhysicsModule.h"

namespace game {

void RotationChecker::onCreate() {
  if (engine::SceneObject* parent = transform().parent()) _objectToRotate = parent;
}

void RotationChecker::onFixedUpdate() {
  engine::SceneObject* car = _objectToRotate.get();
  auto* physics = engine().module<engine::PhysicsModule>();
  if (!car || !physics) return;
  // The ray follows the child's own tilt, so on a roof it points at the sky and misses.
  if (physics->raycast(transform().position(), -transform().up(), kProbeLength)) return;
  const engine::Vec3 angles = car->transform().eulerAngles();
  car->transform().setEulerAngles({angles.x, angles.y, 0.0f});
}

}  // namespace game
