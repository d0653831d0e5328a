#pragma once
#include <string>

#include "engine/core/Scene.h"

namespace content {

// The terrorists' van: an olive van with blacked-out windows, a roof rack of crates and a bull bar, on the mission vehicles' chassis, driver and engine note.
engine::SceneObject& buildTerroristVan(engine::Scene& scene, const std::string& tag = "Untagged");

}  // namespace content
