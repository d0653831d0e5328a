/*
 * Switches the hidden object off while the scene manager's cutscene frame is active in the
 * hierarchy and on again otherwise; without a frame it stays shown.
 */
#include "game/hud/HiddenInCutscenes.h"

#include "game/level/PlaySceneManager.h"

namespace game {

void HiddenInCutscenes::onLateUpdate() {
  engine::SceneObject* target = hidden.get();
  const PlaySceneManager* manager = PlaySceneManager::current();
  if (!target || !manager) return;
  const engine::SceneObject* frame = manager->cutsceneframe.get();
  const bool shown = !(frame && frame->activeInHierarchy());
  if (target->activeSelf() != shown) target->setActive(shown);
}

}  // namespace game
