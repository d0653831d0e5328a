// The drive fixture: the motorbike and the robbers' van across town under their AI drivers.
#include <memory>

#include "content/car/DrivingHud.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/missions/MissionFixtures.h"
#include "content/missions/MissionHudTour.h"
#include "content/missions/Motorbike.h"
#include "content/missions/RobbersVan.h"
#include "content/traffic/CityRoutePlanner.h"
#include "engine/render/Camera.h"
#include "game/traffic/AiCarDriver.h"

namespace content {

using engine::Vec3;

namespace {

constexpr float kVanBehind = 16.0f;  // metres the van starts behind the bike

void sendOff(engine::SceneObject& vehicle, std::shared_ptr<const game::RoutePlanner> planner, Vec3 to) {
  auto& driver = *vehicle.getComponent<game::AiCarDriver>();
  driver.planner = std::move(planner);
  driver.routeChoice = game::AiCarDriver::RouteChoice::Destination;
  driver.destination = to;
}

}  // namespace

void buildPropsDriveScene(engine::Scene& scene) {
  auto city = std::make_shared<const City>(generateCity(loadCityConfig(dataFile("city.json"))));
  buildCity(scene, *city);
  addTownDaylight(scene);
  const Place* from = city->graph.place("spawn_1");
  const Place* to = city->graph.place("spawn_4");
  if (!from || !to) return;
  auto planner = std::make_shared<const CityRoutePlanner>(city);
  const engine::Quat heading = from->rotation();
  const Vec3 lift{0, 0.05f, 0};

  auto& bike = buildMotorbike(scene);
  bike.transform().setPositionAndRotation(from->position + lift, heading);
  sendOff(bike, planner, to->position);
  auto& van = buildRobbersVan(scene);
  van.transform().setPositionAndRotation(from->position + lift - heading * engine::kForward * kVanBehind, heading);
  sendOff(van, planner, to->position);

  // Riding behind the bike, looking past it down the road; the van shows when it closes up
  // in the turns.
  auto& eye = scene.createObject("BikeCamera", &bike);
  eye.transform().setLocalPosition({0, 2.6f, -6.5f});
  eye.transform().setLocalEulerAngles({12, 0, 0});
  eye.addComponent<engine::Camera>().farClip = 1500;

  // The driving HUD with the mission widgets on it, taken through their looks in turn.
  const DrivingHud hud = buildDrivingHud(scene);
  scene.createObject("MissionHudTour").addComponent<MissionHudTour>().hud = addMissionHud(*hud.canvas, *hud.canvas);
}

}  // namespace content
