#include "content/missions/MissionVehicle.h"

#include "content/car/CarMeshes.h"
#include "engine/physics/PhysicsModule.h"
#include "game/missions/RotationChecker.h"
#include "game/traffic/AiCarDriver.h"
#include "game/traffic/VehicleEngineSound.h"

namespace content {

namespace {

// Per wheel, as fractions of its share of the weight times the wheel's radius: enough to pull
// away briskly and to brake at the driver's planned rate without locking up.
constexpr float kMotorPerWeight = 0.35f;
constexpr float kBrakePerWeight = 0.7f;

}  // namespace

engine::SceneObject& buildMissionVehicle(engine::Scene& scene, const MissionVehicleDesign& design) {
  auto& vehicle = scene.createObject(design.name);
  vehicle.setTag(design.tag);
  drawCarPart(vehicle.createChild("Body"), design.body);
  buildVehicleChassis(vehicle, design.build);

  auto& driver = vehicle.addComponent<game::AiCarDriver>();
  driver.targetSpeed = design.targetSpeed;
  const int wheels = design.build.track > 0 ? 4 : 2;
  const float share = design.build.mass / float(wheels) * glm::length(engine::PhysicsModule::kGravity) * design.build.wheelRadius;
  driver.maxMotorTorque = share * kMotorPerWeight;
  driver.maxBrakeTorque = share * kBrakePerWeight;

  vehicle.addComponent<game::VehicleEngineSound>();
  // Rolled onto its side in a chase, it is put back on its wheels.
  auto& flipCheck = vehicle.createChild("FlipCheck");
  flipCheck.transform().setLocalPosition({0, design.build.wheelRadius, 0});
  flipCheck.addComponent<game::RotationChecker>();
  return vehicle;
}

}  // namespace content
