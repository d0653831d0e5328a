/*
 * Fills the arcade and story scenes with one named object each, without adding components.
 */
#include "content/Scenes.h"

namespace content {

void buildArcadeScene(engine::Scene& scene) { scene.createObject("GameplaylevelManager"); }
void buildStoryScene(engine::Scene& scene) { scene.createObject("GameplaylevelManager"); }

}  // namespace content
