#include "game/missions/stroymodelevelcomplete.h"

#include "engine/physics/Collider.h"
#include "game/level/GameplaylevelManager.h"

namespace game {

void stroymodelevelcomplete::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  GameplaylevelManager* manager = GameplaylevelManager::instance.get();
  if (!manager) return;
  manager->showFadeinout();
  manager->LevelEndCutscenesPlay();
  manager->holdCar();
}

}  // namespace game
