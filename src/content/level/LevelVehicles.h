#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace content {

// The mission vehicle a level names: "robberscar", "bike", "robbersvan", "terroristvan",
// "policecar" (a stolen patrol car) or "mayorscar". Each stands on its wheels with its AI
// driver and engine note; the caller places it and sends it on its way.
engine::SceneObject& buildLevelVehicle(engine::Scene& scene, const std::string& kind);

}  // namespace content
