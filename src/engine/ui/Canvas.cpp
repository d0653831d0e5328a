/*
 * Turns rectangles in canvas units into screen pixels, and joins or leaves the UI module as the
 * canvas is enabled or disabled. The scale is worked out from the device's current size on each
 * call, so a resize takes effect at once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiModule.h"

namespace engine {

Vec2 Canvas::screenSize() const {
  const Device& d = engine().device();
  return {std::max(1, d.screenWidth()), std::max(1, d.screenHeight())};
}

float Canvas::scaleFactor() const {
  Vec2 reference = referenceResolution;
  if (!(reference.x > 0) || !(reference.y > 0)) reference = {1920, 1080};
  float match = std::isnan(matchWidthOrHeight) ? 1.0f : std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  Vec2 screen = screenSize();
  if (screenMatch == ScreenMatch::Expand) return std::min(screen.x / reference.x, screen.y / reference.y);
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // Blends in powers of two: a screen twice the reference width at equal height, matched at 0.5,
  // scales by about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::toScreen(const Rect& units) const {
  float s = scaleFactor();
  float h = screenSize().y;
  // Units count up from the bottom and pixels down from the top, so max.y becomes the upper edge.
  return {{units.min.x * s, h - units.max.y * s}, {units.max.x * s, h - units.min.y * s}};
}

bool Canvas::receivesInput() const {
  auto* raycaster = object().getComponent<GraphicRaycaster>();
  return isActiveAndEnabled() && raycaster && raycaster->isActiveAndEnabled();
}

void Canvas::onEnable() {
  if (auto* ui = engine().module<UiModule>()) ui->addCanvas(*this);
}

void Canvas::onDisable() {
  if (auto* ui = engine().module<UiModule>()) ui->removeCanvas(*this);
}

}  // namespace engine
