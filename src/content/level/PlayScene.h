#pragma once
#include "engine/core/Engine.h"

namespace content {

// The story (build index 4) or arcade (3) scene: the town with its traffic, the six catalogue
// police cars of which the manager switches one on, the chase and cutscene cameras, the HUD and
// panels, the music pair, and one stage per level of data/levels.json for the mode.
void buildPlayScene(engine::Scene& scene, bool story);

}  // namespace content
