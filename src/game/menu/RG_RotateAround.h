#pragma once
#include "engine/core/Engine.h"

namespace game {

// The showroom's orbit camera: circles its target slowly on its own and follows a finger or
// mouse drag, with the pitch held between yMinLimit and yMaxLimit.
class RG_RotateAround : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> target;
  engine::Vec3 cameraOffset{0.0f, 0.0f, 8.0f};  // the camera sits at target + rotation * -cameraOffset
  float xSpeed = 5;
  float ySpeed = 5;
  float yMinLimit = 14;
  float yMaxLimit = 35;
  float rotationSpeed = 0;  // automatic yaw

  float x = 0;  // yaw, degrees
  float y = 0;  // pitch, degrees
  engine::Vec3 position{0.0f};
  engine::Quat rotation{1, 0, 0, 0};

  static inline bool isDrag = false;  // shared by every orbit camera
  static inline bool isMousePressed = false;
  float counter = 0;
  engine::Vec2 mouseDownPosition{0.0f};
  engine::Vec2 mouseUpPosition{0.0f};
  float xMouseMoved = 0;
  float yMouseMoved = 0;

  // Wraps by one turn into -360..360, then clamps.
  static float ClampAngle(float angle, float min, float max);
  // Repeating after a release: ends the drag a moment later.
  void StartCounting();

  // The pointer events of the drag surface, in screen pixels.
  void pointerPressed(engine::Vec2 pixels);
  void pointerDragged();
  void pointerReleased(engine::Vec2 pixels);

  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  void apply();
};

}  // namespace game
