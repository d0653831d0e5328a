#include "game/missions/CheckPoints.h"

namespace game {

void CheckPoints::onCreate() {
  instance = this;
  checkPoints.clear();
  for (engine::SceneObject* child : transform().children()) checkPoints.emplace_back(child);
  if (!checkPoints.empty()) checkPoints.front()->setActive(true);
}

void CheckPoints::onEnable() {
  instance = this;
  CP_Index = 0;
  for (std::size_t i = 0; i < checkPoints.size(); ++i)
    if (checkPoints[i]) checkPoints[i]->setActive(i == 0);
}

}  // namespace game
