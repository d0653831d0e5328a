#include "content/openworld/RouteLine.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/missions/LineDraw.h"

namespace content {

game::LineDraw& addRouteLine(engine::SceneObject& car) {
  auto& o = car.createChild("RouteLine");
  auto& line = o.addComponent<engine::LineRenderer>();
  line.color = {0.2f, 0.75f, 1.0f, 0.65f};
  o.addComponent<engine::NavMeshAgent>();
  auto& draw = o.addComponent<game::LineDraw>();
  // The ribbon faces the camera: narrower than a lane, it stays a line where the route
  // crosses the view.
  draw.lineWidth = 1.2f;
  return draw;
}

}  // namespace content
