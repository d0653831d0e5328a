#pragma once
#include <memory>

#include "content/city/City.h"
#include "engine/core/Engine.h"

namespace content {

// What every play scene stands on: the town of city.json built into the scene, its navigation
// mesh, the sun and sky (by day until the level sets its time of day), and the sparks where the
// player's car hits things.
struct TownScene {
  City city;                         // the plan, with its road graph and named places
  std::shared_ptr<const City> town;  // the same town as the scene's CityMap holds it
};
TownScene buildTownScene(engine::Scene& scene);

// Puts `car` on the lane nearest to `near`, facing the way that lane's traffic runs.
void placeOnNearestLane(engine::SceneObject& car, const City& city, engine::Vec3 near);

}  // namespace content
