/*
 * Builds a van from the same civilian build and body as the town's vans, and changes its look only
 * through paint and extra mesh parts. The parts are merged into the body mesh, so the rack, crates
 * and bull bar are not objects of their own, and buildMissionVehicle then turns the design into
 * the scene object.
 */
#include "content/missions/TerroristVan.h"

#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/VehicleBodies.h"

namespace content {

using engine::Color;
using parts::block;
using parts::rod;

engine::SceneObject& buildTerroristVan(engine::Scene& scene, const std::string& tag) {
  MissionVehicleDesign design{.name = "TerroristVan", .build = civilianBuild(CivilianModel::Van), .tag = tag, .targetSpeed = 50};
  const CivilianBuild& b = design.build;
  // The extras are placed from these half extents, with the nose at +z. Flank panels straddle the
  // side plane and stand about 1 cm proud of it, because faces lying exactly on the paintwork
  // would flicker. The crates sit at roof + 0.05, the top of the rack.
  const float x = b.width / 2, z = b.length / 2, roof = b.bodyHeight;
  const Color black{0.05f, 0.05f, 0.05f, 1}, crate{0.45f, 0.33f, 0.18f, 1}, rack{0.12f, 0.12f, 0.12f, 1};
  std::vector<engine::meshes::MeshPart> extras{
      // Blacked-out side windows behind the cab.
      block({-x - 0.01f, 1.35f, 0.4f}, {-x + 0.01f, 1.8f, 1.25f}, black),
      block({x - 0.01f, 1.35f, 0.4f}, {x + 0.01f, 1.8f, 1.25f}, black),
      // A black band along the flanks.
      block({-x - 0.012f, 1.05f, -z + 0.1f}, {-x + 0.012f, 1.2f, 1.3f}, black),
      block({x - 0.012f, 1.05f, -z + 0.1f}, {x + 0.012f, 1.2f, 1.3f}, black),
      // Bull bar on the nose.
      rod({-0.7f, 0.75f, z + 0.18f}, {0.7f, 0.75f, z + 0.18f}, 0.04f, rack),
      rod({-0.7f, 0.35f, z + 0.18f}, {-0.7f, 0.75f, z + 0.18f}, 0.04f, rack),
      rod({0.7f, 0.35f, z + 0.18f}, {0.7f, 0.75f, z + 0.18f}, 0.04f, rack),
      // Roof rack with crates under a tarpaulin.
      block({-x + 0.1f, roof, -z + 0.2f}, {x - 0.1f, roof + 0.05f, 1.0f}, rack),
      block({-0.75f, roof + 0.05f, -1.9f}, {-0.05f, roof + 0.45f, -1.1f}, crate),
      block({0.05f, roof + 0.05f, -1.7f}, {0.7f, roof + 0.35f, -0.9f}, parts::shade(crate, 0.8f)),
      block({-0.6f, roof + 0.05f, -0.6f}, {0.6f, roof + 0.3f, 0.6f}, {0.2f, 0.25f, 0.15f, 1}),
  };
  design.body = vanBody({0.3f, 0.34f, 0.2f, 1}, b, extras);
  return buildMissionVehicle(scene, design);
}

}  // namespace content
