#pragma once
#include <vector>

#include "content/level/LevelData.h"
#include "content/town/TownScene.h"
#include "engine/core/Engine.h"

namespace engine {
class Text;
}

namespace game {
class PlaySceneManager;
}

namespace content {

// The story (build index 4) or arcade (3) scene: the town with its traffic, the six catalogue
// police cars of which the manager switches one on, the chase and cutscene cameras, the HUD and
// panels, the music pair, and one stage per level of data/levels.json for the mode.
void buildPlayScene(engine::Scene& scene, bool story);

struct PlayWorldTraffic {
  int cars = 0;
  std::uint32_t seed = 0;
};

// What every play scene around its manager `m` has: one stage per entry of `levels` (the story's
// when `story`), the
// mission goal marker, the catalogue police cars parked at the spawn of level `first`, the
// chase and cutscene cameras, the driving controls, the navigation HUD with the route and the
// traffic on the minimap, the music pair and click, the (switched-off) autopilot and the
// end-of-intro marker. Sets the manager's fields for all of them. Returns each level's own end
// rig, or none where the level ends on the plain orbit.
std::vector<engine::SceneObject*> buildPlayWorld(engine::Scene& scene, const TownScene& world,
                                                const std::vector<LevelDefinition>& levels, int first,
                                                bool story, const PlayWorldTraffic& traffic,
                                                game::PlaySceneManager& m);

// The level countdown, shown on `countdown`.
void addLevelTimer(engine::Scene& scene, engine::Text& countdown);

}  // namespace content
