/*
 * Swaps the glass for shards when the tagged car enters, then hides the shards on a timer.
 */
#include "game/missions/breakthewindow.h"

#include "engine/physics/Collider.h"

namespace game {

void breakthewindow::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag("stolencar")) return;
  engine().log().debug("window broken by " + other.object().name());
  if (breakparticles) breakparticles->setActive(true);
  // Only the shards are timed; nothing here turns the glass back on.
  invoke(&breakthewindow::waitfrosecondfun, kShardSeconds);
  if (glass) glass->setActive(false);
}

void breakthewindow::waitfrosecondfun() {
  if (breakparticles) breakparticles->setActive(false);
}

}  // namespace game
