#pragma once
#include "content/level/LevelData.h"
#include "engine/core/Scene.h"

namespace content {

struct City;

// A prop of a level: the intro's cones, barrier and patrol car, or the scenery that stands for
// the whole level (a road block across the road, a lot full of parked cars, cones at the bay's
// mouth), built under `parent` as one merged mesh with solid boxes where cars should not pass.
void buildLevelActor(engine::SceneObject& parent, const City& city, const LevelActor& actor,
                     const LevelDefinition& level);

// Whether an actor of this kind stands for the whole level (in the mission) rather than only in
// the intro.
bool standsAllLevel(const std::string& kind);

}  // namespace content
