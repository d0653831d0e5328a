#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace app {

// The meters of the missions now on: "kind" ("busted" or "security"), "owner" (the object the
// mission script sits on), "fill" (0..1), "colour" ([r, g, b, a]) and "shown" (its HUD panel).
nlohmann::json metersJson(engine::Engine& engine);
// The running mission's named 3D actors and props (those whose parent is shown), in scene order: "name", "role" ("vehicle",
// "animated", "plane", "smoke", "medics", "ambulance", "wreck", "newPlane", "blast",
// "pooled"), "position" and "active" (shown in the scene).
nlohmann::json actorsJson(engine::Engine& engine);
// The play scene's main and cutscene cameras: "far" (the far clip) and "active"; null parts
// where the scene has no such camera.
nlohmann::json camerasJson(engine::Engine& engine);
// The paths of the audio listeners that are on.
nlohmann::json listenersJson(engine::Engine& engine);

}  // namespace app
