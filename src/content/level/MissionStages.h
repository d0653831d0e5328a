#pragma once
#include "content/level/LevelStages.h"

namespace content {

// The goals of `level`'s mission kind under `mission`, the level's mission object.
void buildMissionGoals(engine::SceneObject& mission, const StageKit& kit, const LevelDefinition& level, int index,
                       bool story);

}  // namespace content
