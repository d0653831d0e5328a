// The open world: the whole town under a day sky with its traffic, the police car the garage
// last showed, the chase camera with the driving controls, the route line and the navigation
// HUD, and the chain of tasks of data/levels.json that the open world's manager offers one
// after another.
#include "content/Scenes.h"
#include "content/city/DataFiles.h"
#include "content/level/LevelData.h"
#include "content/level/LevelStages.h"
#include "content/level/PlayScene.h"
#include "content/level/RunRecording.h"
#include "content/openworld/OpenWorldPanels.h"
#include "content/town/TownScene.h"
#include "game/level/GameplayManager.h"
#include "game/menu/MainManager.h"
#include "game/shell/StoredKeys.h"

namespace content {

namespace {

constexpr int kTrafficCars = 40;
constexpr std::uint32_t kTrafficSeed = 2;

}  // namespace

void buildOpenWorldScene(engine::Scene& scene) {
  addRunRecorder(scene);
  const TownScene world = buildTownScene(scene);
  const std::optional<LevelBook> book = loadLevels(dataFile("levels.json"), world.city.graph);
  if (!book) {
    // No tasks to offer (the warning said why): back to the menu rather than an empty town.
    scene.engine().scenes().loadScene(game::scenes::kMenu);
    return;
  }
  const std::vector<LevelDefinition>& tasks = book->openWorld;

  auto& m = scene.createObject("GameplayManager").addComponent<game::GameplayManager>();
  const int stored = game::keys::LevelOpenWorld.get(scene.engine().settings());
  const int first = stored >= 0 && stored < static_cast<int>(tasks.size()) ? stored : 0;
  const std::vector<engine::SceneObject*> ownRigs =
      buildPlayWorld(scene, world, tasks, first, false, {kTrafficCars, kTrafficSeed}, m);
  for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
    m.taskNames.push_back(tasks[i].title);
    engine::SceneObject* rig = ownRigs[i] ? ownRigs[i] : &buildEndRig(scene, "orbit", "TaskEndRig" + std::to_string(i + 1));
    m.LevelEndCutscenesvirtualcameras.emplace_back(rig);
  }
  m.taskOffer = &scene.engine().channels().get<std::string>("TaskOffer");
  m.Sound = m.clicksound1;  // the panels' click follows the sound slider
  addLevelTimer(scene, buildOpenWorldPanels(scene, m));
}

}  // namespace content
