/*
 * Fills in a mission vehicle design, has the saloon body built to that design's dimensions with a
 * rear wing merged in, and passes the result to buildMissionVehicle, which returns the scene
 * object.
 */
#include "content/missions/RobbersCar.h"

#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/VehicleBodies.h"

namespace content {

using engine::Color;
using parts::block;

engine::SceneObject& buildRobbersCar(engine::Scene& scene, const std::string& tag) {
  MissionVehicleDesign design{.name = "RobbersCar", .build = civilianBuild(CivilianModel::Sedan), .tag = tag, .targetSpeed = 55};
  // Half extents, since the body is centred on the origin with its tail at -z. The posts end at
  // 1.18, exactly the wing's underside.
  const float z = design.build.length / 2, x = design.build.width / 2;
  const Color wing{0.1f, 0.1f, 0.1f, 1};
  // The rear wing on its two posts.
  design.body = saloonBody({{0.08f, 0.08f, 0.09f, 1}, {0.14f, 0.14f, 0.15f, 1}, {0.7f, 0.05f, 0.05f, 1}}, design.build,
                         {block({-x + 0.1f, 1.18f, -z + 0.05f}, {x - 0.1f, 1.22f, -z + 0.38f}, wing),
                          block({-x + 0.2f, 0.95f, -z + 0.15f}, {-x + 0.26f, 1.18f, -z + 0.25f}, wing),
                          block({x - 0.26f, 0.95f, -z + 0.15f}, {x - 0.2f, 1.18f, -z + 0.25f}, wing)});
  return buildMissionVehicle(scene, design);
}

}  // namespace content
