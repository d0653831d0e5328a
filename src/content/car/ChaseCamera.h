#pragma once
#include "engine/core/Engine.h"

namespace game {
class VehicleCamera;
}

namespace content {

// The play scenes' main camera rig: "MainCamera" carries the chase camera, the wall pull-in
// and the keyboard and gamepad driving input; its child "Camera" is the camera itself with
// the audio listener, which the pull-in moves along the rig's forward.
game::VehicleCamera& buildChaseCamera(engine::Scene& scene);

}  // namespace content
