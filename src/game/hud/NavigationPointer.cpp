#include "game/hud/NavigationPointer.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/TrackedObject.h"

namespace game {

using engine::Vec2;

namespace {

constexpr float kPointDown = 270;

struct Placement {
  Vec2 position;  // canvas units, origin bottom-left
  float angle;    // degrees counter-clockwise from pointing right
};

// `at`: the goal's screen point in canvas units (y up), `depth` its distance in front of the
// camera, `local` where it lies in the camera's frame.
Placement place(Vec2 at, float depth, engine::Vec3 local, Vec2 size, float margin) {
  const Vec2 lo(margin), hi = size - Vec2(margin);
  if (depth > 0 && at.x >= lo.x && at.x <= hi.x && at.y >= lo.y && at.y <= hi.y) return {at, kPointDown};
  const Vec2 centre = size * 0.5f;
  // Behind the camera the projection comes out mirrored: point down, to the goal's side.
  Vec2 d = depth > 0 ? at - centre : Vec2(local.x, -std::abs(local.z));
  if (!(glm::length(d) > 1e-3f)) d = {0, -1};
  const Vec2 half = glm::max(centre - Vec2(margin), Vec2(0.0f));
  const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : INFINITY;
  const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : INFINITY;
  return {centre + d * std::min(tx, ty), glm::degrees(std::atan2(d.y, d.x))};
}

}  // namespace

std::string distanceText(float metres) {
  if (!std::isfinite(metres) || metres < 0) metres = 0;
  char text[48];
  if (metres < 999.5f)
    std::snprintf(text, sizeof text, "%d m", static_cast<int>(std::lround(metres)));
  else
    std::snprintf(text, sizeof text, "%.1f km", metres / 1000.0f);
  return text;
}

void NavigationPointer::show(bool visible) {
  if (arrow) arrow->setEnabled(visible);
  if (distance) distance->setEnabled(visible);
}

void NavigationPointer::onLateUpdate() {
  engine::SceneObject* goal = trackedObject(engine(), target, targetTag);
  auto* rect = object().getComponent<engine::RectTransform>();
  auto* canvas = object().getComponentInParent<engine::Canvas>();
  if (!goal || !camera || !camera->isActiveAndEnabled() || !rect || !canvas) {
    show(false);
    return;
  }
  show(true);
  const float scale = canvas->scaleFactor();
  const Vec2 screen = canvas->screenSize();
  const engine::Vec3 goalAt = goal->transform().position();
  const engine::Vec3 marked = goalAt + engine::Vec3(0, heightAboveTarget, 0);
  const engine::Vec3 px = camera->worldToScreenPoint(marked);
  const Placement p = place({px.x / scale, (screen.y - px.y) / scale}, px.z,
                            camera->transform().inverseTransformPoint(marked), screen / scale, edgeMargin);
  rect->anchoredPosition = p.position;
  if (arrow) arrow->iconAngle = p.angle;
  if (distance) {
    // On the side of the arrow toward the middle of the screen, so it never leaves the screen.
    if (auto* label = distance->object().getComponent<engine::RectTransform>()) {
      const float side = std::abs(label->anchoredPosition.y);
      label->anchoredPosition.y = p.position.y < screen.y / scale * 0.5f ? side : -side;
    }
    const engine::Vec3 from = player ? player->transform().position() : camera->transform().position();
    distance->text = distanceText(glm::distance(from, goalAt));
  }
}

}  // namespace game
