#include "content/missions/MayorsCar.h"

#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/VehicleBodies.h"

namespace content {

using engine::Color;
using parts::block;
using parts::rod;

engine::SceneObject& buildMayorsCar(engine::Scene& scene, const std::string& tag) {
  // A stately pace the escort can hold.
  MissionVehicleDesign design{.name = "MayorsCar", .build = {5.8f, 1.9f, 3.6f, 1.62f, 0.35f, 2100, 1.5f}, .tag = tag, .targetSpeed = 30};
  const float z = design.build.length / 2, x = design.build.width / 2;
  const Color pole{0.8f, 0.8f, 0.82f, 1};
  std::vector<engine::meshes::MeshPart> flags;
  // A flag on each front wing: the town's blue and gold.
  for (float side : {-1.0f, 1.0f}) {
    const float fx = side * (x - 0.15f), fz = z - 0.35f;
    flags.push_back(rod({fx, 0.85f, fz}, {fx, 1.35f, fz}, 0.012f, pole));
    flags.push_back(block({fx - 0.005f, 1.12f, fz - 0.32f}, {fx + 0.005f, 1.34f, fz}, {0.1f, 0.2f, 0.6f, 1}));
    flags.push_back(block({fx - 0.007f, 1.2f, fz - 0.32f}, {fx + 0.007f, 1.26f, fz}, {0.95f, 0.78f, 0.2f, 1}));
  }
  // Black with chrome trim along the sides.
  design.body = saloonBody({{0.04f, 0.04f, 0.05f, 1}, {0.07f, 0.07f, 0.08f, 1}, {0.72f, 0.74f, 0.78f, 1}}, design.build, flags);
  return buildMissionVehicle(scene, design);
}

}  // namespace content
