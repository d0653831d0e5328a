#pragma once
#include <deque>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/EventChannel.h"

namespace game {

// A fixed pool of copies of one object (say, a spark burst) shown where the car hits
// something: each placement shows the next free copy at the point for two seconds. When all
// are out, placements are dropped until one comes back; the pool never grows.
class Pooling : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Makes one copy of the pooled object on the object it is given.
  std::function<void(engine::SceneObject&)> objectToPool;
  int amountToPool = 0;
  // Where the car announces its collisions (first contact point of each); optional.
  engine::EventChannel<engine::Vec3>* carCollision = nullptr;

  std::deque<engine::Ref<engine::SceneObject>> _activeObjects;
  std::deque<engine::Ref<engine::SceneObject>> _availableObjects;

  void PlaceObjectInScene(engine::Vec3 point);
  void ResetPooledObject();

  void onStart() override;
};

}  // namespace game
