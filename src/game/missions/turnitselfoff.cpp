/*
 * Starts one timer that deactivates the object it sits on.
 */
#include "game/missions/turnitselfoff.h"

namespace game {

void turnitselfoff::onStart() { invoke(&turnitselfoff::DisableSelf, kDelay); }

void turnitselfoff::DisableSelf() { object().setActive(false); }

}  // namespace game
