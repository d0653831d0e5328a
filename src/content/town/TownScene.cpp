#include "content/town/TownScene.h"

#include "content/car/PoliceCar.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/city/Polyline.h"
#include "content/missions/CollisionSparks.h"
#include "content/town/CityNavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/render/Light.h"
#include "engine/render/RenderModule.h"

namespace content {

using engine::Vec3;

namespace {

void sunAndSky(engine::Scene& scene) {
  if (auto* render = scene.engine().module<engine::RenderModule>())
    render->environment() = {{0.55f, 0.74f, 0.94f, 1}, true, {0.74f, 0.82f, 0.9f, 1}, 300.0f};
  auto& sun = scene.createObject("Sun");
  sun.transform().setRotation(engine::lookRotation(glm::normalize(Vec3(-0.4f, -0.75f, 0.55f))));
  engine::Light& light = sun.addComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  light.color = {1.0f, 0.95f, 0.86f, 1};
  light.intensity = 1.1f;
  light.ambient = {0.42f, 0.45f, 0.52f, 1};
}

}  // namespace

TownScene buildTownScene(engine::Scene& scene) {
  TownScene out{generateCity(loadCityConfig(dataFile("city.json"))), nullptr};
  out.town = buildCity(scene, out.city).getComponent<CityMap>()->city;
  if (auto* nav = scene.engine().module<engine::NavModule>()) nav->setNavMesh(cityNavMesh(out.city));
  sunAndSky(scene);
  buildCollisionSparks(scene, scene.engine().channels().get<Vec3>(kCarCollisionChannel));
  return out;
}

void placeOnNearestLane(engine::SceneObject& car, const City& city, Vec3 near) {
  const auto lane = city.graph.nearestLane(near);
  if (!lane) return;
  const Vec3 heading = polyline::directionAt(city.graph.lanes()[lane->lane].points, lane->along);
  car.transform().setPositionAndRotation(lane->position, engine::lookRotation(heading));
}

}  // namespace content
