/*
 * Puts the marker on the chain's current checkpoint each frame and hides it when there is no goal.
 * A goal needs an active chain, a CP_Index in range and a checkpoint visible in the hierarchy.
 */
#include "game/missions/MissionGoal.h"

#include "game/missions/CheckPoints.h"

namespace game {

engine::SceneObject* MissionGoal::currentGoal() {
  const CheckPoints* chain = CheckPoints::instance.get();
  if (!chain || !chain->isActiveAndEnabled()) return nullptr;
  const int i = chain->CP_Index;
  if (i < 0 || i >= static_cast<int>(chain->checkPoints.size())) return nullptr;
  engine::SceneObject* goal = chain->checkPoints[i].get();
  return goal && goal->activeInHierarchy() ? goal : nullptr;
}

void MissionGoal::onLateUpdate() {
  engine::SceneObject* m = marker.get();
  if (!m) return;
  engine::SceneObject* goal = currentGoal();
  // Moved before it is shown, so it does not appear at its old place.
  if (goal) m->transform().setPosition(goal->transform().position());
  if (m->activeSelf() != (goal != nullptr)) m->setActive(goal != nullptr);
}

}  // namespace game
