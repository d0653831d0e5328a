#include "content/town/TownScene.h"

#include "content/car/PoliceCar.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/city/Polyline.h"
#include "content/city/TownLighting.h"
#include "content/missions/CollisionSparks.h"
#include "content/town/CityNavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/render/Light.h"

namespace content {

using engine::Vec3;

namespace {

// The sun (the moon at night); the town's lighting turns it with the time of day.
void addSun(engine::Scene& scene, TownLighting& lighting) {
  auto& sun = scene.createObject("Sun");
  engine::Light& light = sun.addComponent<engine::Light>();
  light.type = engine::LightType::Directional;
  lighting.sun = light;
  lighting.show();
}

}  // namespace

TownScene buildTownScene(engine::Scene& scene) {
  TownScene out{generateCity(loadCityConfig(dataFile("city.json"))), nullptr};
  engine::SceneObject& root = buildCity(scene, out.city);
  out.town = root.getComponent<CityMap>()->city;
  if (auto* nav = scene.engine().module<engine::NavModule>()) nav->setNavMesh(cityNavMesh(out.city));
  addSun(scene, *root.getComponent<TownLighting>());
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
