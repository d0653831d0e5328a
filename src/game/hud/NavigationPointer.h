#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

namespace game {

// The HUD's pointer to the current goal: while the goal is in view, a marker floating over it
// pointing down; otherwise an arrow at the edge of the screen turned toward it. The distance
// from the player's car is shown beside it. Its node lies in a screen-filling parent under a
// canvas, pinned at that parent's bottom-left corner; `arrow` and `distance` are on children.
// It never lies over the other HUD controls it is told of: where it would, it moves to the
// nearest free place beside them, so the driving buttons stay readable and the pointer with them.
class NavigationPointer : public engine::Component {
 public:
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::SceneObject> player;
  engine::Ref<engine::SceneObject> target;  // else the active object tagged `targetTag`
  std::string targetTag = "TP_Point";
  engine::Ref<engine::Image> arrow;
  engine::Ref<engine::Text> distance;
  float edgeMargin = 90;  // reference units kept clear along the screen's edges
  float heightAboveTarget = 4;  // metres: where over the goal the in-view marker floats
  // UI objects the pointer keeps off while they are shown.
  std::vector<engine::Ref<engine::SceneObject>> keepClearOf;
  // Half the size of the pointer with its distance beside it, in reference units.
  engine::Vec2 clearance{110, 105};

  void onLateUpdate() override;

 private:
  void show(bool visible);
  // `at` (canvas units, y up), or the nearest place on the screen clear of every shown
  // `keepClearOf` rect.
  engine::Vec2 clearOfControls(engine::Vec2 at, float scale, engine::Vec2 screen) const;
};

// "85 m" below a kilometre, "1.2 km" from there on; negative or non-finite distances read "0 m".
std::string distanceText(float metres);

}  // namespace game
