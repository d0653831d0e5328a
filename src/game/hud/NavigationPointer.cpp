#include "game/hud/NavigationPointer.h"

#include <cmath>
#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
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

Vec2 NavigationPointer::clearOfControls(Vec2 at, float scale, Vec2 screen) const {
  std::vector<engine::Rect> blocked;
  for (const engine::Ref<engine::SceneObject>& o : keepClearOf) {
    if (!o || !o->activeInHierarchy()) continue;
    const auto* r = o->getComponent<engine::RectTransform>();
    if (!r) continue;
    const engine::Rect px = r->screenRect();
    // Pixels from the top-left to canvas units from the bottom-left, grown by the pointer's size.
    blocked.push_back({Vec2(px.min.x, screen.y - px.max.y) / scale - clearance,
                       Vec2(px.max.x, screen.y - px.min.y) / scale + clearance});
  }
  const Vec2 lo(edgeMargin), hi = screen / scale - Vec2(edgeMargin);
  auto inside = [&](Vec2 p) {
    for (const engine::Rect& b : blocked)
      if (b.contains(p)) return true;
    return false;
  };
  auto onScreen = [&](Vec2 p) { return p.x >= lo.x - 0.5f && p.x <= hi.x + 0.5f && p.y >= lo.y - 0.5f && p.y <= hi.y + 0.5f; };
  if (!inside(at)) return at;
  // Out through an edge of each rect in the way, then on from there where that lands in another:
  // the nearest free place on the screen wins.
  constexpr float kOut = 0.01f;
  std::vector<Vec2> reached{at};
  for (int depth = 0; depth < 3; ++depth) {
    std::vector<Vec2> next;
    for (Vec2 p : reached)
      for (const engine::Rect& b : blocked)
        if (b.contains(p))
          next.insert(next.end(), {{p.x, b.max.y}, {p.x, b.min.y - kOut}, {b.min.x - kOut, p.y}, {b.max.x, p.y}});
    const Vec2* best = nullptr;
    for (const Vec2& p : next)
      if (onScreen(p) && !inside(p) && (!best || glm::distance(p, at) < glm::distance(*best, at))) best = &p;
    if (best) return *best;
    reached = std::move(next);
  }
  return at;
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
  const engine::Vec3 goalAt = goal->transform().position();
  if (distance) {
    const engine::Vec3 from = player ? player->transform().position() : camera->transform().position();
    distance->text = distanceText(glm::distance(from, goalAt));
  }
  // Where it sits on the screen matters only to a screen that is drawn (not headless).
  if (!engine::picturesAreSeen(engine())) return;
  const float scale = canvas->scaleFactor();
  const Vec2 screen = canvas->screenSize();
  const engine::Vec3 marked = goalAt + engine::Vec3(0, heightAboveTarget, 0);
  const engine::Vec3 px = camera->worldToScreenPoint(marked);
  const Placement p = place({px.x / scale, (screen.y - px.y) / scale}, px.z,
                            camera->transform().inverseTransformPoint(marked), screen / scale, edgeMargin);
  rect->anchoredPosition = clearOfControls(p.position, scale, screen);
  if (arrow) arrow->iconAngle = p.angle;
  // The distance on the side of the arrow toward the middle of the screen, so it never leaves it.
  if (auto* label = distance ? distance->object().getComponent<engine::RectTransform>() : nullptr) {
    const float side = std::abs(label->anchoredPosition.y);
    label->anchoredPosition.y = rect->anchoredPosition.y < screen.y / scale * 0.5f ? side : -side;
  }
}

}  // namespace game
