#include "game/missions/HiddenInCutscenes.h"

#include "game/missions/MissionHost.h"

namespace game {

void HiddenInCutscenes::onLateUpdate() {
  engine::SceneObject* target = hidden.get();
  const MissionHost* manager = MissionHost::current();
  if (!target || !manager) return;
  const engine::SceneObject* frame = manager->cutsceneframe.get();
  const bool shown = !(frame && frame->activeInHierarchy());
  if (target->activeSelf() != shown) target->setActive(shown);
}

}  // namespace game
