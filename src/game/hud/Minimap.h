#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Camera;
class Image;
class LineRenderer;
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

// The minimap: the top-down camera that draws the map image, held above the player's car with
// north at the top, and the markers on the image placed where that camera sees their things.
// Markers whose thing is gone or off the map hide, unless they keep to the edge.
class Minimap : public engine::Component {
 public:
  // What only the minimap camera shows (the main camera culls it).
  static constexpr int kMinimapLayer = 20;

  engine::Ref<engine::Camera> minimapCamera;
  engine::Ref<engine::SceneObject> player;
  float height = 150;  // of the camera above the car
  float edgeInset = 0.06f;  // of the map's size, between an edge-kept marker and the edge
  std::vector<MinimapMarker> markers;

  // Every child of `group` (the traffic, whose cars come and go) gets a marker of its own,
  // made by `groupMarker` under `groupMarkers` when the child first shows up.
  engine::Ref<engine::SceneObject> group;
  engine::Ref<engine::SceneObject> groupMarkers;
  MarkerTemplate groupMarker;
  const std::vector<MinimapMarker>& groupMarkersInUse() const { return groupMarkers_; }

  // The route line drawn again on the map, wide enough to read from above: `mapRoute` (on
  // kMinimapLayer) takes the points of `route` every frame.
  engine::Ref<engine::LineRenderer> route;
  engine::Ref<engine::LineRenderer> mapRoute;

  void onLateUpdate() override;

 private:
  void trackGroup();
  void placeMarker(const engine::Camera& camera, MinimapMarker& m);

  std::vector<MinimapMarker> groupMarkers_;
};

}  // namespace game
