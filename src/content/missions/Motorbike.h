#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The getaway motorbike with its rider: two wheel colliders on the centre line with a wheel
// model each, the rider's balance holding it upright, and the mission vehicles' AI driver
// and engine note (see buildMissionVehicle).
engine::SceneObject& buildMotorbike(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
