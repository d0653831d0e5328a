#pragma once
#include "engine/core/Engine.h"

namespace engine {
class LineRenderer;
class NavMeshAgent;
class NavPath;
}  // namespace engine

namespace game {

// The route from the player's car to the goal, drawn on the road as the navigation mesh finds
// it and refreshed about five times a second (not looked for where nobody sees it: headless,
// the line stays at its first point). Sits on a child of the car with a line renderer
// and a navigation-mesh agent; the agent only plans and is stopped after every request.
class LineDraw : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> line;  // taken from this object at first run
  engine::Ref<engine::SceneObject> target;  // else the first object tagged "TP_Point"
  engine::Ref<engine::NavMeshAgent> agent;  // taken from this object at first run
  float lineWidth = 2;
  engine::Vec3 initRotation{0.0f};  // world rotation (Euler degrees) the object is held at

  // The refresh routine; it ends once it finds the agent not active and enabled, until the
  // object is enabled anew.
  engine::Routine getPath();
  // The path's corners as the line's points; without corners, a straight line to the target.
  void DrawPath(const engine::NavPath& path);

  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onLateUpdate() override;

 private:
  static bool inCutscene();
  bool started_ = false;
};

}  // namespace game
