/*
 * Turns the selected mode into a build index and requests that scene in the background, once per
 * loader.
 */
#include "game/shell/SceneLoader.h"

#include "game/menu/MainManager.h"

namespace game {

void SceneLoader::LoadScene(float) {
  if (_once) return;
  if (animationComponent) animationComponent->play(animationComponent->defaultClip);
  // Latched before the switch, so a mode without a case also uses up the request.
  _once = true;
  engine().log().debug("scene loader: mode " + std::to_string(static_cast<int>(MainManager::ModeSelected)));
  int index;
  switch (MainManager::ModeSelected) {
    case ModeId::StoryMode: index = scenes::kStory; break;
    case ModeId::ArcadeMode: index = scenes::kArcade; break;
    case ModeId::OpenWorld: index = scenes::kOpenWorld; break;
    default: return;
  }
  engine().scenes().loadSceneAsync(index);
}

}  // namespace game
