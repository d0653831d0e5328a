#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The ambulance: a white box van with a red band, red crosses on its sides, back and roof, and a bar of warning lamps, on the mission vehicles' chassis, driver and engine note.
engine::SceneObject& buildAmbulance(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
