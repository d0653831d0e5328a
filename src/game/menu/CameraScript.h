#pragma once
#include "engine/core/Engine.h"

namespace game {

// A drag-to-rotate camera: while the primary pointer button is held, the horizontal pointer
// motion turns the camera about RotateTarget's up axis.
class CameraScript : public engine::Component {
 public:
  bool MouseClick = false;
  float cameraRotateSpeed = 5;
  engine::Ref<engine::SceneObject> RotateTarget;

  void onUpdate() override;
};

}  // namespace game
