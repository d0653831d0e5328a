#pragma once
#include "engine/core/Engine.h"

namespace game {

// A visual wheel that follows the height and rotation of a reference wheel, keeping its own
// x and z.
class FakeWheel : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> referenceWheel;
  engine::Ref<engine::SceneObject> fakeWheel;  // its own object, taken at creation
  engine::Vec3 newPosition{0.0f};

  void onCreate() override { fakeWheel = object(); }
  void onUpdate() override;
};

}  // namespace game
