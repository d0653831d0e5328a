#include "game/missions/onofftrigger.h"

#include "engine/physics/Collider.h"
#include "game/level/GameplaylevelManager.h"

namespace game {

void onofftrigger::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("Player")) return;
  if (GameplaylevelManager* manager = GameplaylevelManager::instance.get())
    PlaySceneManager::show(manager->twoexbutton, false);
}

}  // namespace game
