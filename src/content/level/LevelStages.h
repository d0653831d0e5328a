#pragma once
#include "content/level/LevelData.h"
#include "engine/core/Engine.h"

namespace game {
class GameplaylevelManager;
}

namespace content {

struct City;

// One level's objects in the scene, each switched off until the manager calls for it: the
// mission (its set-up texts, the checkpoint chain and, in story mode, the completion volume),
// the car's spawn point, the intro cutscene with its camera keys and actors, the end cutscene
// around the car, and the level's own end-camera rig when it has one. Appends them to the
// manager's per-level arrays.
void buildLevelStage(engine::Scene& scene, const City& city, const LevelSpec& level, int index,
                     game::GameplaylevelManager& manager);

// The end-cutscene camera rig of the given kind ("orbit", "crane", "sweep"), anchored on the
// player's car when it is switched on.
engine::SceneObject& buildEndRig(engine::Scene& scene, const std::string& kind, const std::string& name);

}  // namespace content
