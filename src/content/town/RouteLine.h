#pragma once
#include "engine/core/Engine.h"

namespace game {
class LineDraw;
}

namespace content {

// The route guidance line on the player's car: a child "RouteLine" with the line renderer,
// the navigation-mesh agent that plans it and the LineDraw that draws it to the goal.
game::LineDraw& addRouteLine(engine::SceneObject& car);

}  // namespace content
