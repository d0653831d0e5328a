#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "game/car/CarUIClass.h"

namespace engine {
class Text;
}

namespace game {
class VehicleCamera;
}

namespace content {

// One layout of the pedals and steering buttons, under its own group object.
struct DrivingControlSet {
  engine::Ref<engine::SceneObject> group, accelerate, brake, steerLeft, steerRight;
};

struct DrivingHud {
  engine::Ref<engine::SceneObject> canvas;  // "CarControllerCanvas"
  game::CarUIClass carUI;                 // for VehicleCamera::ShowCarUI
  engine::Ref<engine::Text> speedReadout;  // the controller's own speed text
  DrivingControlSet rightHanded;  // pedals right, steering left (shown)
  DrivingControlSet leftHanded;   // the mirror image (hidden)
  // Every button and read-out drawn on the canvas, for other HUD parts to keep clear of.
  std::vector<engine::Ref<engine::SceneObject>> controls;
};

// The driving canvas "CarControllerCanvas": accelerator and brake pedals, steering buttons,
// hand brake and boost (press and release), camera, reset and siren buttons, and the HUD
// (tachometer with needle, boost bar, speed and gear). Every control goes through the chase
// camera's operations, so it drives whichever car the camera follows. The controls fade out
// while the keyboard or a gamepad drives (the HUD stays).
DrivingHud buildDrivingHud(engine::Scene& scene);
// The chase camera shows the HUD's car read-outs, and its keys and buttons act while the
// canvas is up.
void attachDrivingHud(game::VehicleCamera& chase, const DrivingHud& hud);

}  // namespace content
