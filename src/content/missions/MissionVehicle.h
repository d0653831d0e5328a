#pragma once
#include <memory>
#include <string>

#include "content/traffic/CivilianCar.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"

namespace content {

// What sets one mission vehicle apart: its name, proportions and weight, its body, its tag.
struct MissionVehicleDesign {
  std::string name;
  CivilianBuild build;  // a track of 0 makes a two-wheeler
  std::shared_ptr<const engine::Mesh> body = nullptr;  // in the vehicle's frame, origin on the ground
  std::string tag = "Untagged";
  float targetSpeed = 40;  // speed units the driver aims for
};

// The one path every mission vehicle is built through: the town's road-vehicle chassis on
// wheel colliders, the body, an AI car driver with brakes and throttle sized to its weight
// (it stands until given a planner and a route), its engine note, and the flip check that
// rolls it back onto its wheels when it lies on its side ("FlipCheck"). Origin on the ground
// between the wheels, +z forward; the caller places it and sends it on its way.
engine::SceneObject& buildMissionVehicle(engine::Scene& scene, const MissionVehicleDesign& design);

}  // namespace content
