#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Image;
class LineRenderer;
class Polyline;
}  // namespace engine

namespace game {

// One thing shown on the minimap.
struct MinimapMarker {
  engine::Ref<engine::SceneObject> tracked;  // else the active object tagged `tag`
  std::string tag;
  engine::Ref<engine::Image> marker;  // a child of the map image
  bool keepOnEdge = false;   // off the map it waits at the edge, toward the thing (the goal)
  bool showHeading = false;  // its icon turns with the thing's heading (the player's car)
};

// Makes a marker (a UI image with its rect) on a fresh child of `parent`.
using MarkerTemplate = std::function<engine::Image&(engine::SceneObject& parent)>;

// The minimap: the part of a picture of the town (made once, seen from above with north at
// the top) around the player's car, shown by its object's image, and the markers on the image
// placed where their things are. Markers whose thing is gone or off the map hide, unless they
// keep to the edge. Only moves what is drawn, so it stands still when nobody looks (headless).
class Minimap : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> player;
  float metresAcross = 240;  // of the ground the map shows, either way
  float edgeInset = 0.06f;   // of the map's size, between an edge-kept marker and the edge
  // The ground the image's texture covers: world x and z of its bottom-left (south-west)
  // corner, and its size in metres.
  engine::Vec2 pictureCorner{0.0f};
  engine::Vec2 pictureSize{1.0f};
  std::vector<MinimapMarker> markers;

  // Every child of `group` (the traffic, whose cars come and go) gets a marker of its own,
  // made by `groupMarker` under `groupMarkers` when the child first shows up.
  engine::Ref<engine::SceneObject> group;
  engine::Ref<engine::SceneObject> groupMarkers;
  MarkerTemplate groupMarker;
  const std::vector<MinimapMarker>& groupMarkersInUse() const { return groupMarkers_; }

  // The route line drawn again on the map: `mapRoute` takes the points of `route` every frame.
  engine::Ref<engine::LineRenderer> route;
  engine::Ref<engine::Polyline> mapRoute;

  // Where a world point lies on the map now, as a fraction of it from the bottom-left.
  engine::Vec2 onMap(engine::Vec3 world) const;

  void onLateUpdate() override;

 private:
  void trackGroup();
  void placeMarker(MinimapMarker& m);
  void showPictureAround(engine::Vec2 centre);

  engine::Vec2 centre_{0.0f};  // world x and z at the middle of the map
  std::vector<MinimapMarker> groupMarkers_;
};

}  // namespace game
