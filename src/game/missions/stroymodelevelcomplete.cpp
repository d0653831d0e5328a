/*
 * Asks the level manager for the fade, the end cutscene and the car hold, in that order; without
 * one nothing happens.
 */
#include "game/missions/stroymodelevelcomplete.h"

#include "engine/physics/Collider.h"
#include "game/missions/MissionHost.h"

namespace game {

void stroymodelevelcomplete::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  MissionHost* manager = MissionHost::levelManager();
  if (!manager) return;
  manager->showFadeinout();
  manager->LevelEndCutscenesPlay();
  manager->holdCar();
}

}  // namespace game
