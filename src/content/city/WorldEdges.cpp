/*
 * Fits a car with game::CarRecovery, giving it the town's bounds with a floor and a ceiling, and a
 * lookup that turns a position into a pose on the nearest lane.
 */
#include "content/city/WorldEdges.h"

#include "content/city/Polyline.h"
#include "game/car/CarRecovery.h"

namespace content {

namespace {
constexpr float kBelowGround = -10.0f;
constexpr float kAboveEverything = 400.0f;
}  // namespace

void keepOnTownRoads(engine::SceneObject& car, std::shared_ptr<const City> town) {
  auto& recovery = car.addComponent<game::CarRecovery>();
  const Rect area = town->bounds;
  recovery.areaMin = lift(area.min, kBelowGround);
  recovery.areaMax = lift(area.max, kAboveEverything);
  // The lambda keeps its own share of the town, so the graph lives as long as the callback.
  recovery.nearestLane = [town](engine::Vec3 at) -> std::optional<game::LanePose> {
    const auto lane = town->graph.nearestLane(at);
    if (!lane) return std::nullopt;
    return game::LanePose{lane->position, polyline::directionAt(town->graph.lanes()[lane->lane].points, lane->along)};
  };
}

}  // namespace content
