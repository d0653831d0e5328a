/*
 * Shows a pooled object at each reported collision point and hides it after kShowSeconds. The
 * copies are made once in onStart and then move between two queues, from available to active in
 * PlaceObjectInScene and back in ResetPooledObject.
 */
#include "game/missions/Pooling.h"

namespace game {

void Pooling::onStart() {
  _activeObjects.clear();
  _availableObjects.clear();
  for (int i = 0; i < amountToPool; ++i) {
    engine::SceneObject& copy = object().createChild("Pooled" + std::to_string(i));
    if (objectToPool) objectToPool(copy);
    copy.setActive(false);
    _availableObjects.emplace_back(copy);
  }
  if (carCollision) carCollision->subscribe(*this, [this](const engine::Vec3& point) { PlaceObjectInScene(point); });
}

void Pooling::PlaceObjectInScene(engine::Vec3 point) {
  // A copy destroyed from outside is skipped rather than shown.
  while (!_availableObjects.empty() && !_availableObjects.front()) _availableObjects.pop_front();
  // The pool does not grow: while all copies are in use, a further collision shows nothing.
  if (_availableObjects.empty()) return;
  engine::Ref<engine::SceneObject> next = _availableObjects.front();
  _availableObjects.pop_front();
  next->transform().setPosition(point);
  next->setActive(true);
  _activeObjects.push_back(next);
  invoke(&Pooling::ResetPooledObject, kShowSeconds);
}

// Each placement schedules one call with the same delay, so the copy at the front of the active
// queue is the one whose time is up.
void Pooling::ResetPooledObject() {
  if (_activeObjects.empty()) return;
  engine::Ref<engine::SceneObject> oldest = _activeObjects.front();
  _activeObjects.pop_front();
  if (!oldest) return;
  oldest->setActive(false);
  _availableObjects.push_back(oldest);
}

}  // namespace game
