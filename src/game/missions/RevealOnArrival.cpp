/*
 * Compares the vehicle behind each entering collider with `arriving` and, on a match, activates
 * `revealed`.
 */
#include "game/missions/RevealOnArrival.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RevealOnArrival::onTriggerEnter(engine::Collider& other) {
  const engine::Rigidbody* body = other.attachedRigidbody();
  // A collider with a body counts as that body's object, so a wheel can stand for the car.
  const engine::SceneObject* vehicle = body ? &body->object() : &other.object();
  if (!arriving || vehicle != arriving.get()) return;
  if (engine::SceneObject* r = revealed.get()) r->setActive(true);
}

}  // namespace game
