#pragma once
#include <limits>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/physics/RaycastHit.h"

namespace game {

// On the chase camera's rig: pulls the camera forward when a wall (physics layer 14) is right
// behind it, so the view never shows the inside of a wall; it stops short of whatever is in
// front of the camera and never comes nearer the car than the rig allows (`room`), so the pull
// never takes it into the car or under the ground.
class WallClipDetect : public engine::Component {
 public:
  static constexpr int kWallLayer = 14;

  engine::Ref<engine::SceneObject> vehCamera;  // the camera it moves
  float lerpSpeed = 10;
  float rayLength = 5;
  static constexpr float kClearAhead = 0.5f;  // metres kept from what is in front
  float maxPull = 1.5f;  // metres at most: the rig keeps clear of walls itself, this only fine-tunes
  // Metres the camera may come forward of the rig before it is too near the car it follows (the
  // car's cabin and roof have no collider for the cast ahead to see); the chase view sets it
  // every frame.
  float room = std::numeric_limits<float>::infinity();
  std::optional<engine::RaycastHit> hit;  // the last cast's

  void onUpdate() override;
};

}  // namespace game
