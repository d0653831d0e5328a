/*
 * Builds the arcade and story scenes from one builder, told apart by a flag.
 */
#include "content/Scenes.h"
#include "content/level/PlayScene.h"

namespace content {

void buildArcadeScene(engine::Scene& scene) { buildPlayScene(scene, false); }
void buildStoryScene(engine::Scene& scene) { buildPlayScene(scene, true); }

}  // namespace content
