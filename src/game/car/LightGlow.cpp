/*
 * Copies a light's state to its lens material; a missing, disabled or zero-intensity light leaves
 * the lens dark.
 */
#include "game/car/LightGlow.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"

namespace game {

void LightGlow::onLateUpdate() {
  if (!lens) return;
  const engine::Light* l = light.get();
  lens->emission = l && l->isActiveAndEnabled() && l->intensity > 0;
}

}  // namespace game
