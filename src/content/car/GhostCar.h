#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace content {

// A ghost for each car of a play scene's car list, in its order (garage index), under the root
// "GhostCars", each named as its car: the car's body, body kit, light bar and wheels, drawing
// the car's own meshes (shared, not copied) see-through, with no body, colliders, lamps or
// sounds of its own (nothing touches it). Each is hidden until it races.
std::vector<engine::Ref<engine::SceneObject>> buildGhostCars(engine::Scene& scene,
                                                             const std::vector<engine::Ref<engine::SceneObject>>& cars);

}  // namespace content
