/*
 * Works out each frame whether the HUD should show, from the current manager's cutscene frame and,
 * for the canvas alone, the covering panels. Objects are switched only when their state differs,
 * and without a manager they stay as they are.
 */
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
  bool covered = false;
  for (const engine::Ref<engine::SceneObject>& panel : coveredBy) covered = covered || (panel && panel->activeInHierarchy());
  if (engine::Canvas* c = canvas.get(); c && c->enabled() != (shown && !covered)) c->setEnabled(shown && !covered);
}

}  // namespace game
