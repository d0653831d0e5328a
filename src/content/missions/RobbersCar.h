#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The robbers' getaway car: a black saloon with a red stripe, tinted glass and a rear wing, on the mission vehicles' chassis, driver and engine note (see buildMissionVehicle).
engine::SceneObject& buildRobbersCar(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
