#include "content/openworld/RouteLine.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/render/LineRenderer.h"
#include "game/missions/LineDraw.h"

namespace content {

game::LineDraw& addRouteLine(engine::SceneObject& car) {
  auto& o = car.createChild("RouteLine");
  auto& line = o.addComponent<engine::LineRenderer>();
  line.color = {0.15f, 0.8f, 1.0f, 0.8f};
  o.addComponent<engine::NavMeshAgent>();
  return o.addComponent<game::LineDraw>();
}

}  // namespace content
