/*
 * Drives a HUD bar's fill, colour and caption; the fill image itself holds the value, so a direct
 * write to it shows up in value(), and unset references are skipped.
 */
#include "game/hud/HudMeter.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void HudMeter::setValue(float value) {
  engine::Image* bar = fill.get();
  if (!bar) return;
  // A NaN reads as empty rather than poisoning the draw.
  bar->fillAmount = value > 0 ? std::min(value, 1.0f) : 0.0f;
  if (stages.empty()) return;
  engine::Color color = stages.back().color;
  // The first match wins, so the order matters: with stages above 0.7 and 0.3, a fill of 0.8 takes
  // the first colour.
  for (const MeterStage& s : stages)
    if (bar->fillAmount > s.above) {
      color = s.color;
      break;
    }
  bar->color = color;
}

float HudMeter::value() const {
  const engine::Image* bar = fill.get();
  return bar ? std::clamp(bar->fillAmount, 0.0f, 1.0f) : 0.0f;
}

void HudMeter::setColor(engine::Color color) {
  if (engine::Image* bar = fill.get()) bar->color = color;
}

void HudMeter::setLabel(std::string label) {
  if (engine::Text* t = caption.get()) t->text = std::move(label);
}

}  // namespace game
