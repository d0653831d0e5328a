#include "content/Scenes.h"
#include "game/shell/Splashmanager.h"
#include "game/shell/limitFramerate.h"

namespace content {

void buildSplashScene(engine::Scene& scene) {
  createAdsManager(scene);
  auto& splash = scene.createObject("Splash");
  splash.addComponent<game::limitFramerate>();
  splash.addComponent<game::Splashmanager>();
}

}  // namespace content
