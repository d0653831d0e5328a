/*
 * Each frame, copies the reference wheel's height and rotation to the wheel model; if either
 * object is missing, nothing moves.
 */
#include "game/car/FakeWheel.h"

namespace game {

void FakeWheel::onUpdate() {
  engine::SceneObject* reference = referenceWheel.get();
  engine::SceneObject* own = fakeWheel.get();
  if (!reference || !own) return;
  newPosition = own->transform().position();
  newPosition.y = reference->transform().position().y;
  own->transform().setPositionAndRotation(newPosition, reference->transform().rotation());
}

}  // namespace game
