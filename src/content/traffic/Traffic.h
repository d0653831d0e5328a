#pragma once
#include <cstdint>
#include <memory>

#include "content/city/City.h"
#include "engine/core/Scene.h"

namespace content {

// The town's traffic: a "TrafficSystem" object at the origin carrying a game::TrafficSystem
// that, when the scene starts, spawns `count` civilian cars (sedans, hatchbacks, pickups,
// vans and taxis, on physics layer game::TrafficSystem::kTrafficLayer) cruising the lanes of
// `city` away from the player. Switch the object off and on to stop and restart the traffic.
// `city` is the town the scene was built from (its CityMap holds it).
engine::SceneObject& buildTraffic(engine::Scene& scene, std::shared_ptr<const City> city, int count,
                                  std::uint32_t seed);

}  // namespace content
