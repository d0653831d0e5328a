#pragma once
#include "content/city/City.h"
#include "engine/core/Scene.h"

namespace content {

// Instantiates the town: ground, roads, pavements, lots, blocks of buildings, lamps and
// trees, each with its static colliders and ground tag, fenced in by its landscape, and what
// lights up after dark (lamps, windows). Returns the root object "City", which carries a CityMap
// and the TownLighting that sets the time of day.
engine::SceneObject& buildCity(engine::Scene& scene, const City& city);

// The town's day: sky, haze and the sun.
void addTownDaylight(engine::Scene& scene);

// The town from data/city.json under a day sky, seen from a camera 40 m above the police
// station's street.
void buildCityFixture(engine::Scene& scene);

// The town's districts one after another, four seconds each, seen from above their streets:
// the station's quarter, the market square, the old town, the suburb, the quay, the docks and the
// airfield's crash field.
void buildDistrictsFixture(engine::Scene& scene);

}  // namespace content
