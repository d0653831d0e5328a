#include "content/level/LevelVehicles.h"

#include "content/car/CarMeshes.h"
#include "content/missions/MayorsCar.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/Motorbike.h"
#include "content/missions/RobbersCar.h"
#include "content/missions/RobbersVan.h"
#include "content/missions/TerroristVan.h"

namespace content {

namespace {

// A patrol car in the force's livery, taken by the thieves: the mission vehicles' chassis
// and driver under a police body without its light bar.
engine::SceneObject& buildStolenPoliceCar(engine::Scene& scene) {
  MissionVehicleDesign design;
  design.name = "StolenPoliceCar";
  design.build = civilianBuild(CivilianModel::Sedan);
  design.targetSpeed = 50;
  CarLook look;
  look.length = design.build.length;
  look.width = design.build.width;
  look.wheelBase = design.build.wheelBase;
  look.track = design.build.track;
  design.body = carBodyMesh(look, design.build.wheelRadius);
  return buildMissionVehicle(scene, design);
}

}  // namespace

engine::SceneObject& buildLevelVehicle(engine::Scene& scene, const std::string& kind) {
  if (kind == "bike") return buildMotorbike(scene);
  if (kind == "robbersvan") return buildRobbersVan(scene);
  if (kind == "terroristvan") return buildTerroristVan(scene);
  if (kind == "policecar") return buildStolenPoliceCar(scene);
  if (kind == "mayorscar") return buildMayorsCar(scene);
  return buildRobbersCar(scene);
}

}  // namespace content
