/*
 * Redraws the minimap late in the frame around the player's position. onLateUpdate sets centre_
 * first, because the picture, the route line and the markers are all placed relative to it through
 * the same scale. trackGroup() then gives new children of the group a marker before both marker
 * lists go through placeMarker(). If the player is gone, the map stays at its last centre.
 */
#include "game/hud/Minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/TrackedObject.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

namespace {

Vec2 ground(Vec3 p) { return {p.x, p.z}; }

}  // namespace

Vec2 Minimap::onMap(Vec3 world) const {
  // The middle of the map is (0.5, 0.5). With 240 m across, a point 60 m east of the centre lies
  // at 0.5 + 60 / 240 = 0.75. The lower limit of 1 m prevents a division by zero.
  return Vec2(0.5f) + (ground(world) - centre_) / std::max(metresAcross, 1.0f);
}

void Minimap::onLateUpdate() {
  if (!engine::picturesAreSeen(engine())) return;
  if (player) centre_ = ground(player->transform().position());
  showPictureAround(centre_);
  if (engine::Polyline* line = mapRoute.get()) {
    line->points.clear();
    if (const engine::LineRenderer* r = route.get(); r && r->isActiveAndEnabled())
      for (const Vec3 p : r->positions) line->points.push_back(onMap(p));
  }
  trackGroup();
  for (MinimapMarker& m : groupMarkers_) placeMarker(m);
  for (MinimapMarker& m : markers) placeMarker(m);
}

void Minimap::showPictureAround(Vec2 centre) {
  auto* image = object().getComponent<engine::Image>();
  if (!image) return;
  const Vec2 size = glm::max(pictureSize, Vec2(1.0f));
  const Vec2 middle = (centre - pictureCorner) / size;
  const Vec2 half = Vec2(std::max(metresAcross, 1.0f) * 0.5f) / size;
  // The texture window has to span the same metres as onMap() uses, or markers would drift off the
  // roads in the picture.
  image->textureMin = middle - half;
  image->textureMax = middle + half;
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
      // Taken again after push_back, which may move the vector's storage and invalidate the old
      // iterator.
      free = groupMarkers_.end() - 1;
      free->marker = groupMarker(*groupMarkers);
    }
    free->tracked = child;
  }
}

void Minimap::placeMarker(MinimapMarker& m) {
  engine::Image* marker = m.marker.get();
  if (!marker) return;
  engine::SceneObject* thing = trackedObject(engine(), m.tracked, m.tag);
  auto* rect = marker->object().getComponent<engine::RectTransform>();
  if (!thing || !rect) {
    marker->setEnabled(false);
    return;
  }
  const Vec3 at = thing->transform().position();
  Vec2 uv = onMap(at);
  const Vec2 offset = uv - Vec2(0.5f);
  // The larger of the two offsets, since the map is a square: above 0.5 the thing lies outside it.
  const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
  // A thing with a broken (non-finite) pose has no place on the map.
  if (!std::isfinite(reach) || (reach > 0.5f && !m.keepOnEdge)) {
    marker->setEnabled(false);
    return;
  }
  const float limit = 0.5f - edgeInset;
  // Both parts shrink by the same factor to keep the direction. With an inset of 0.06 the limit is
  // 0.44, so an offset of (0.88, 0.22) becomes (0.44, 0.11).
  if (m.keepOnEdge && reach > limit) uv = Vec2(0.5f) + offset * (limit / reach);
  marker->setEnabled(true);
  // Equal anchors pin the marker to one point given as a fraction of its parent, so it holds at
  // any map size.
  rect->anchorMin = rect->anchorMax = uv;
  rect->anchoredPosition = Vec2(0.0f);
  if (m.showHeading) {
    const Vec2 d = ground(thing->transform().forward());  // east right, north up
    // Here 0 degrees is east and 90 is north. A thing pointing straight up or down has no ground
    // heading, so the icon keeps its last angle.
    if (glm::length(d) > 1e-6f) marker->iconAngle = glm::degrees(std::atan2(d.y, d.x));
  }
}

}  // namespace game
