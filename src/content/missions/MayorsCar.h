#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The mayor's car: a long black limousine with chrome trim and two flags on its front wings, on the mission vehicles' chassis, driver and engine note. It drives at a speed an escort can keep up with.
engine::SceneObject& buildMayorsCar(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
