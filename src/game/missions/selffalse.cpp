/*
 * Deactivates its own object when a collider tagged `tagofcollider` enters, logging both names
 * first.
 */
#include "game/missions/selffalse.h"

#include "engine/physics/Collider.h"

namespace game {

void selffalse::onTriggerEnter(engine::Collider& other) {
  if (!other.object().compareTag(tagofcollider)) return;
  engine().log().debug(object().name() + " hidden by " + other.object().name());
  object().setActive(false);
}

}  // namespace game
