#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The robbers' van: a battered grey panel van with a roof ladder and a dented, primer-patched side, on the mission vehicles' chassis, driver and engine note.
engine::SceneObject& buildRobbersVan(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
