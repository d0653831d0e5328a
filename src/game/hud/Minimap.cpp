#include "game/hud/Minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/TrackedObject.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

// Looking straight down with the world's +z at the top of the image.
const engine::Quat kLookDown = engine::quatFromEuler({90, 0, 0});

// A camera point (pixels from the top-left) as a fraction of the map, origin bottom-left.
Vec2 onMap(const engine::Camera& camera, Vec3 pixels) {
  const engine::PixelRect r = camera.pixelRect();
  return {(pixels.x - static_cast<float>(r.x)) / static_cast<float>(std::max(r.width, 1)),
          1.0f - (pixels.y - static_cast<float>(r.y)) / static_cast<float>(std::max(r.height, 1))};
}

}  // namespace

void Minimap::onLateUpdate() {
  engine::Camera* camera = minimapCamera.get();
  if (!camera) return;
  if (player) {
    const Vec3 at = player->transform().position();
    camera->transform().setPositionAndRotation({at.x, at.y + height, at.z}, kLookDown);
  }
  if (route && mapRoute) mapRoute->positions = route->positions;
  trackGroup();
  for (MinimapMarker& m : groupMarkers_) placeMarker(*camera, m);
  for (MinimapMarker& m : markers) placeMarker(*camera, m);
}

void Minimap::trackGroup() {
  if (!group || !groupMarkers || !groupMarker) return;
  for (engine::SceneObject* child : group->transform().children()) {
    auto tracks = [child](const MinimapMarker& m) { return m.tracked == child; };
    if (std::any_of(groupMarkers_.begin(), groupMarkers_.end(), tracks)) continue;
    // The marker of a thing that has gone serves the next one.
    auto free = std::find_if(groupMarkers_.begin(), groupMarkers_.end(),
                             [](const MinimapMarker& m) { return !m.tracked && m.marker; });
    if (free == groupMarkers_.end()) {
      groupMarkers_.push_back({});
      free = groupMarkers_.end() - 1;
      free->marker = groupMarker(*groupMarkers);
    }
    free->tracked = child;
  }
}

void Minimap::placeMarker(const engine::Camera& camera, MinimapMarker& m) {
  engine::Image* marker = m.marker.get();
  if (!marker) return;
  engine::SceneObject* thing = trackedObject(engine(), m.tracked, m.tag);
  auto* rect = marker->object().getComponent<engine::RectTransform>();
  if (!thing || !rect) {
    marker->setEnabled(false);
    return;
  }
  const Vec3 at = thing->transform().position();
  const Vec3 seen = camera.worldToScreenPoint(at);
  Vec2 uv = onMap(camera, seen);
  const Vec2 offset = uv - Vec2(0.5f);
  const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
  // A thing with a broken (non-finite) pose has no place on the map.
  if (!std::isfinite(reach) || (reach > 0.5f && !m.keepOnEdge)) {
    marker->setEnabled(false);
    return;
  }
  const float limit = 0.5f - edgeInset;
  if (m.keepOnEdge && reach > limit) uv = Vec2(0.5f) + offset * (limit / reach);
  marker->setEnabled(true);
  rect->anchorMin = rect->anchorMax = uv;
  rect->anchoredPosition = Vec2(0.0f);
  if (m.showHeading) {
    const Vec3 ahead = camera.worldToScreenPoint(at + thing->transform().forward());
    const Vec2 d{ahead.x - seen.x, seen.y - ahead.y};  // pixels, turned y up
    if (glm::length(d) > 1e-6f) marker->iconAngle = glm::degrees(std::atan2(d.y, d.x));
  }
}

}  // namespace game
