#include "content/town/RouteLine.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/missions/LineDraw.h"

namespace content {

game::LineDraw& addRouteLine(engine::SceneObject& car) {
  auto& o = car.createChild("RouteLine");
  auto& line = o.addComponent<engine::LineRenderer>();
  line.color = {0.2f, 0.75f, 1.0f, 0.65f};
  line.flat = true;
  o.addComponent<engine::NavMeshAgent>();
  auto& draw = o.addComponent<game::LineDraw>();
  // Painted flat along the road, narrower than a lane.
  draw.lineWidth = 1.6f;
  return draw;
}

}  // namespace content
