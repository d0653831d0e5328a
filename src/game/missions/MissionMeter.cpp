/*
 * Writes a meter's fill, colour and panel visibility to the HUD, skipping references that are
 * unset.
 */
#include "game/missions/MissionMeter.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace game {

void MissionMeter::set(float fill, engine::Color color) const {
  setFill(fill);
  if (engine::Image* image = bar.get()) image->color = color;
}

void MissionMeter::setFill(float fill) const {
  // A fill of 1.2 is shown as 1 and -0.1 as 0; NaN fails the comparison and also gives 0.
  if (engine::Image* image = bar.get()) image->fillAmount = fill > 0 ? std::min(fill, 1.0f) : 0.0f;
}

void MissionMeter::showPanel(bool shown) const {
  if (engine::SceneObject* p = panel.get()) p->setActive(shown);
}

}  // namespace game
