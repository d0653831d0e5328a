// The open world: the whole town under a day sky with its traffic, the police car the garage
// last showed, the chase camera with the driving controls, the route line and the navigation HUD.
#include "content/Scenes.h"
#include "content/car/ChaseCamera.h"
#include "content/car/DrivingHud.h"
#include "content/catalogue/CatalogueCars.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/city/Polyline.h"
#include "content/city/WorldEdges.h"
#include "content/openworld/CityNavMesh.h"
#include "content/openworld/NavigationHud.h"
#include "content/openworld/TownScene.h"
#include "content/openworld/RouteLine.h"
#include "content/traffic/Traffic.h"
#include "engine/nav/NavModule.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/RenderModule.h"
#include "game/car/VehicleCamera.h"
#include "game/car/VehicleControl.h"
#include "game/missions/LineDraw.h"
#include "game/shell/StoredKeys.h"

namespace content {

using engine::Vec3;

namespace {

constexpr int kTrafficCars = 40;
constexpr std::uint32_t kTrafficSeed = 2;

// Free driving's goal until tasks bring their own: the spawn point farthest across town, under
// a tall beam that can be seen over the roofs.
void patrolGoal(engine::Scene& scene, const City& city, Vec3 from) {
  const Place* goal = nullptr;
  for (const Place& p : city.graph.places())
    if (p.name.starts_with("spawn_") && p.name != "spawn_player" &&
        (!goal || glm::distance(p.position, from) > glm::distance(goal->position, from)))
      goal = &p;
  auto& o = scene.createObject("PatrolGoal");
  o.setTag("TP_Point");
  o.transform().setPosition(goal ? goal->position : from);
  auto& beam = o.createChild("Beam");
  beam.transform().setLocalPosition({0, 20, 0});
  auto& r = beam.addComponent<engine::MeshRenderer>();
  r.mesh = engine::meshes::cylinder(1.6f, 40, 20);
  r.material = std::make_shared<engine::Material>();
  r.material->color = {1.0f, 0.82f, 0.1f, 0.35f};
  r.material->emissionColor = {1.0f, 0.75f, 0.1f, 1};
  r.material->emission = true;
}

// The car stored as "SelectedCar" (the first one when that index has no car), on the street
// in front of the police station, in the lane on the station's side and heading its way.
engine::SceneObject& playerCar(engine::Scene& scene, const City& city) {
  const CarCatalogue catalogue = CarCatalogue::load(dataFile("cars.json"));
  const int index = game::keys::SelectedCar.get(scene.engine().settings(), 0);
  auto& car = buildCatalogueCar(scene, catalogueCarAt(catalogue, index));
  car.setTag("Player");
  if (const Place* station = city.graph.place("spawn_player")) placeOnNearestLane(car, city, station->position);
  car.getComponent<game::VehicleControl>()->activeControl = true;
  return car;
}

}  // namespace

void buildOpenWorldScene(engine::Scene& scene) {
  const TownScene world = buildTownScene(scene);
  const City& city = world.city;
  const auto& town = world.town;

  auto& car = playerCar(scene, city);
  keepOnTownRoads(car, town);
  patrolGoal(scene, city, car.transform().position());
  game::LineDraw& route = addRouteLine(car);

  game::VehicleCamera& chase = buildChaseCamera(scene);
  chase.transform().setPosition(car.transform().transformPoint({0, 2.5f, -6}));
  chase.transform().setRotation(car.transform().rotation());
  const DrivingHud hud = buildDrivingHud(scene);
  chase.CarUI = hud.carUI;
  car.getComponent<game::VehicleControl>()->speedtext = hud.speedReadout;
  const NavigationHud navigation = buildNavigationHud(scene, car, *chase._camera, hud.controls);
  showRouteOnMinimap(navigation, *route.object().getComponent<engine::LineRenderer>());
  showTrafficOnMinimap(navigation, buildTraffic(scene, town, kTrafficCars, kTrafficSeed));
}

}  // namespace content
