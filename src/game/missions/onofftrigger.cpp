/*
 * Hides the level manager's twoexbutton on entry by a Player collider; without a manager nothing
 * happens.
 */
#include "game/missions/onofftrigger.h"

#include "engine/physics/Collider.h"
#include "game/missions/MissionHost.h"

namespace game {

void onofftrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (MissionHost* manager = MissionHost::levelManager())
    MissionHost::show(manager->twoexbutton, false);
}

}  // namespace game
