#pragma once
#include <memory>

#include "content/city/City.h"
#include "engine/core/SceneObject.h"

namespace content {

// Gives a car in town the recovery that puts it back on the nearest lane when it leaves the
// world (below the ground, past the fence) or lies on its roof.
void keepOnTownRoads(engine::SceneObject& car, std::shared_ptr<const City> town);

}  // namespace content
