#pragma once
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class Camera;
class LineRenderer;
}

namespace game {
class Minimap;
}

namespace content {

struct City;

// The navigation HUD of a play scene, each part an object that can be switched on and off.
struct NavigationHud {
  engine::Ref<engine::SceneObject> hudNavigationSystem;  // canvas: the pointer and the minimap
  engine::Ref<engine::SceneObject> minimap;               // the map image with its markers
  engine::Ref<game::Minimap> map;
};

// The pointer to the goal (the active object tagged "TP_Point") seen through `camera`, and a
// minimap in the top-left corner showing the player's car and the goal. Drawn over the
// driving controls without taking their touches, the pointer moving aside from the map and
// from `controls`; `camera` stops drawing what is meant for the map alone.
NavigationHud buildNavigationHud(engine::Scene& scene, engine::SceneObject& player, engine::Camera& camera,
                                 const std::vector<engine::Ref<engine::SceneObject>>& controls);

// Marks every car of `traffic` (each child of it is one) on the minimap, under the car's and
// the goal's markers.
void showTrafficOnMinimap(const NavigationHud& hud, engine::SceneObject& traffic);

// Draws `route` (the route guidance line) on the minimap too, wide enough to read from above.
void showRouteOnMinimap(const NavigationHud& hud, engine::LineRenderer& route);

// Shows the picture of `town` under the minimap's markers, drawn once and kept in the data
// directory for the next load; without frames to draw (headless) nothing is made.
void showTownOnMinimap(const NavigationHud& hud, const City& town);

}  // namespace content
