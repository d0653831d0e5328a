#include "game/missions/HiddenInCutscenes.h"

#include "engine/ui/Canvas.h"
#include "game/missions/MissionHost.h"

namespace game {

void HiddenInCutscenes::onLateUpdate() {
  const MissionHost* manager = MissionHost::current();
  if (!manager) return;
  const engine::SceneObject* frame = manager->cutsceneframe.get();
  const bool shown = !(frame && frame->activeInHierarchy());
  if (engine::SceneObject* target = hidden.get(); target && target->activeSelf() != shown) target->setActive(shown);
  if (engine::Canvas* c = canvas.get(); c && c->enabled() != shown) c->setEnabled(shown);
}

}  // namespace game
