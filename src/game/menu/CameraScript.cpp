/*
 * Adds up no angle of its own: each frame's pointer motion turns the camera a little further from
 * where it stands.
 */
#include "game/menu/CameraScript.h"

#include "engine/input/Input.h"

namespace game {

void CameraScript::onUpdate() {
  const auto* input = engine().module<engine::Input>();
  if (!input) return;
  if (input->mouseButtonDown(0)) MouseClick = true;
  // The frame of the release no longer turns the camera.
  if (input->mouseButtonUp(0)) {
    MouseClick = false;
    return;
  }
  if (MouseClick && RotateTarget) {
    const engine::Transform& pivot = RotateTarget->transform();
    transform().rotateAround(pivot.position(), pivot.up(), input->getAxis("Mouse X") * cameraRotateSpeed);
  }
}

}  // namespace game
