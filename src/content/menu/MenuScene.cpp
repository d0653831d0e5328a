#include "content/Scenes.h"
#include "game/menu/MainManager.h"
#include "game/shell/SceneLoader.h"

namespace content {

void buildMenuScene(engine::Scene& scene) {
  scene.createObject("MainManager").addComponent<game::MainManager>();
  auto& loader = scene.createObject("SceneLoader").addComponent<game::SceneLoader>();
  scene.engine().channels().get<float>("loadingMode").subscribe(loader, [&loader](float v) { loader.LoadScene(v); });
}

}  // namespace content
