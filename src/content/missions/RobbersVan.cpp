/*
 * Describes a mission vehicle on the civilian van's build, models its patches, door seam and
 * ladder as extra mesh parts, and merges them into the van body before buildMissionVehicle makes
 * the scene object.
 */
#include "content/missions/RobbersVan.h"

#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/VehicleBodies.h"

namespace content {

using engine::Color;
using parts::block;
using parts::rod;

engine::SceneObject& buildRobbersVan(engine::Scene& scene, const std::string& tag) {
  MissionVehicleDesign design{.name = "RobbersVan", .build = civilianBuild(CivilianModel::Van), .tag = tag, .targetSpeed = 48};
  // Refers to the design's own build, so the extras and the body below are measured from the same
  // dimensions.
  const CivilianBuild& b = design.build;
  const float x = b.width / 2, z = b.length / 2, roof = b.bodyHeight;
  const Color primer{0.55f, 0.42f, 0.35f, 1}, steel{0.6f, 0.6f, 0.62f, 1};
  std::vector<engine::meshes::MeshPart> extras{
      // Primer patches on both flanks and the back doors' seam.
      block({-x - 0.01f, 1.15f, -1.6f}, {-x + 0.01f, 1.6f, -0.7f}, primer),
      block({x - 0.01f, 1.3f, -0.2f}, {x + 0.01f, 1.75f, 0.6f}, primer),
      block({-0.02f, 1.0f, -z - 0.01f}, {0.02f, roof - 0.05f, -z + 0.01f}, {0.1f, 0.1f, 0.1f, 1}),
  };
  // The roof ladder: two rails and rungs.
  for (float side : {-0.45f, 0.45f}) extras.push_back(rod({side, roof + 0.08f, -z + 0.2f}, {side, roof + 0.08f, 0.9f}, 0.025f, steel));
  // Rungs start 0.1 m in from the rails' rear end and stop short of their front at 0.9. With a
  // half length of 2.5 they run from -2.2 to 0.5, seven in all.
  for (float along = -z + 0.3f; along < 0.9f; along += 0.45f)
    extras.push_back(rod({-0.45f, roof + 0.08f, along}, {0.45f, roof + 0.08f, along}, 0.018f, steel));
  design.body = vanBody({0.32f, 0.33f, 0.35f, 1}, b, extras);
  return buildMissionVehicle(scene, design);
}

}  // namespace content
