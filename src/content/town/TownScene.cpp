/*
 * Generates the town from its configuration file, builds it into a scene with navigation, daylight
 * and sparks, and sets cars down on its lanes.
 */
#include "content/town/TownScene.h"

#include "content/car/PoliceCar.h"
#include "content/city/CityMap.h"
#include "content/city/CityScene.h"
#include "content/city/DataFiles.h"
#include "content/city/Polyline.h"
#include "content/missions/CollisionSparks.h"
#include "content/town/CityNavMesh.h"
#include "engine/nav/NavModule.h"

namespace content {

using engine::Vec3;

TownScene buildTownScene(engine::Scene& scene) {
  TownScene out{generateCity(loadCityConfig(dataFile("city.json"))), nullptr};
  out.town = buildCity(scene, out.city).getComponent<CityMap>()->city;
  // Without a navigation module the mesh is not built at all, which spares its cost.
  if (auto* nav = scene.engine().module<engine::NavModule>()) nav->setNavMesh(cityNavMesh(out.city));
  addTownDaylight(scene);
  buildCollisionSparks(scene, scene.engine().channels().get<Vec3>(kCarCollisionChannel));
  return out;
}

void placeOnNearestLane(engine::SceneObject& car, const City& city, Vec3 near) {
  const auto lane = city.graph.nearestLane(near);
  // With no lane to be found, the car stays where it is.
  if (!lane) return;
  const Vec3 heading = polyline::directionAt(city.graph.lanes()[lane->lane].points, lane->along);
  car.transform().setPositionAndRotation(lane->position, engine::lookRotation(heading));
}

}  // namespace content
