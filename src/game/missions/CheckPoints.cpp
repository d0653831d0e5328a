/*
 * Collects the object's children as the checkpoint list and switches on the first one.
 */
#include "game/missions/CheckPoints.h"

namespace game {

void CheckPoints::onCreate() {
  instance = this;
  checkPoints.clear();
  for (engine::SceneObject* child : transform().children()) checkPoints.emplace_back(child);
  if (!checkPoints.empty()) checkPoints.front()->setActive(true);
}

}  // namespace game
