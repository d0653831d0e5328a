/*
 * Turns the civilian van into an ambulance: a taller body, red stripes and crosses merged into the
 * body mesh, and two glowing lamps added afterwards. The shared vehicle builder makes the object
 * from the finished design, so every change to the design must come before that call.
 */
#include "content/missions/Ambulance.h"

#include <tuple>

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"
#include "content/missions/VehicleBodies.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using parts::block;

engine::SceneObject& buildAmbulance(engine::Scene& scene, const std::string& tag) {
  MissionVehicleDesign design{.name = "Ambulance", .build = civilianBuild(CivilianModel::Van), .tag = tag, .targetSpeed = 45};
  // Must be set before the measurements below are taken, because roof is a copy and places the top
  // cross and the lamps.
  design.build.bodyHeight = 2.3f;  // the taller box body
  const CivilianBuild& b = design.build;
  const float x = b.width / 2, z = b.length / 2, roof = b.bodyHeight;
  const Color red{0.85f, 0.06f, 0.06f, 1};
  // The stripes reach 0.012 out of the side walls to stay visible, and end 1.1 short of the front.
  std::vector<engine::meshes::MeshPart> extras{
      block({-x - 0.012f, 1.05f, -z}, {-x + 0.012f, 1.25f, z - 1.1f}, red),
      block({x - 0.012f, 1.05f, -z}, {x + 0.012f, 1.25f, z - 1.1f}, red),
  };
  parts::cross(extras, {-x - 0.01f, 1.7f, -0.8f}, {-1, 0, 0}, 0.7f, red);
  parts::cross(extras, {x + 0.01f, 1.7f, -0.8f}, {1, 0, 0}, 0.7f, red);
  parts::cross(extras, {0, 1.65f, -z - 0.01f}, {0, 0, -1}, 0.6f, red);
  parts::cross(extras, {0, roof + 0.01f, -0.9f}, engine::kUp, 1.0f, red);
  design.body = vanBody({0.95f, 0.95f, 0.95f, 1}, b, extras);
  auto& ambulance = buildMissionVehicle(scene, design);

  // Warning lamps over the cab, lit: red on the left, blue on the right.
  for (const auto& [name, side, lens, glow] :
       {std::tuple{"LampLeft", -1.0f, Color{0.9f, 0.1f, 0.1f, 1}, Color{0.7f, 0.05f, 0.05f, 1}},
        std::tuple{"LampRight", 1.0f, Color{0.15f, 0.3f, 1, 1}, Color{0.05f, 0.15f, 0.8f, 1}}}) {
    // The lamps are objects of their own, since their glow is a material setting that must not
    // spread to the body. Each is 0.7 wide and centred 0.45 from the middle, leaving a gap of 0.2
    // between them.
    auto& lamp = ambulance.createChild(name);
    auto& r = drawCarPart(lamp, engine::meshes::combine({parts::slab({side * 0.45f, roof + 0.07f, z - 1.21f}, {0.7f, 0.14f, 0.18f}, lens)}));
    r.material->emission = true;
    r.material->emissionColor = glow;
  }
  return ambulance;
}

}  // namespace content
