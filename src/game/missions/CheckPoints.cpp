/*
 * Collects the child objects as a checkpoint chain and steps through them by CP_Index. Each
 * enabling makes this chain the current one and goes back to checkpoint 0 with the others hidden.
 */
#include "game/missions/CheckPoints.h"

namespace game {

void CheckPoints::onCreate() {
  instance = this;
  claim(*this);
  checkPoints.clear();
  for (engine::SceneObject* child : transform().children()) checkPoints.emplace_back(child);
  if (!checkPoints.empty()) checkPoints.front()->setActive(true);
}

void CheckPoints::onEnable() {
  instance = this;
  claim(*this);
  CP_Index = 0;
  for (std::size_t i = 0; i < checkPoints.size(); ++i)
    if (checkPoints[i]) checkPoints[i]->setActive(i == 0);
}

void CheckPoints::showCurrent(bool shown) {
  if (CP_Index >= 0 && CP_Index < static_cast<int>(checkPoints.size()) && checkPoints[CP_Index])
    checkPoints[CP_Index]->setActive(shown);
}

bool CheckPoints::advance() {
  // With 3 checkpoints, index 2 is the last and stays put. The cast keeps an empty chain right: 0
  // >= -1 holds, where an unsigned size would wrap around.
  if (CP_Index >= static_cast<int>(checkPoints.size()) - 1) return false;
  ++CP_Index;
  return true;
}

}  // namespace game
