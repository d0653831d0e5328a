/*
 * Turns the selected mode into a scene index and starts that scene's load, once per loader, with
 * the loading animation started first.
 */
#include "game/shell/ModeId.h"
#include "game/shell/SceneLoader.h"


namespace game {

void SceneLoader::LoadScene(float) {
  if (_once) return;
  if (animationComponent) animationComponent->play(animationComponent->defaultClip);
  _once = true;
  engine().log().debug("scene loader: mode " + std::to_string(static_cast<int>(ModeSelected)));
  int index;
  switch (ModeSelected) {
    case ModeId::StoryMode: index = scenes::kStory; break;
    case ModeId::ArcadeMode: index = scenes::kArcade; break;
    case ModeId::OpenWorld: index = scenes::kOpenWorld; break;
    // A value outside the three modes loads nothing, and index is never used unset.
    default: return;
  }
  engine().scenes().loadSceneAsync(index);
}

}  // namespace game
