/*
 * Builds a two-level rig, behaviour on the parent and view on the child, and links the two before
 * returning the chase component.
 */
#include "content/car/ChaseCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/car/CarDrivingInput.h"
#include "game/car/VehicleCamera.h"
#include "game/car/WallClipDetect.h"

namespace content {

game::VehicleCamera& buildChaseCamera(engine::Scene& scene) {
  auto& rig = scene.createObject("MainCamera");
  auto& chase = rig.addComponent<game::VehicleCamera>();
  auto& lens = rig.createChild("Camera");
  auto& camera = lens.addComponent<engine::Camera>();
  camera.farClip = 600;
  lens.addComponent<engine::AudioListener>();
  rig.addComponent<game::WallClipDetect>().vehCamera = lens;
  rig.addComponent<game::CarDrivingInput>();
  // The chase component sits on the parent, so it is handed the child's camera explicitly.
  chase._camera = camera;
  return chase;
}

}  // namespace content
