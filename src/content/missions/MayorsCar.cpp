#include "content/missions/MayorsCar.h"

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"

namespace content {

using engine::Color;
using parts::block;
using parts::rod;

engine::SceneObject& buildMayorsCar(engine::Scene& scene, const std::string& tag) {
  MissionVehicleSpec spec;
  spec.name = "MayorsCar";
  spec.tag = tag;
  spec.build = {5.8f, 1.9f, 3.6f, 1.62f, 0.35f, 2100, 1.5f};
  spec.targetSpeed = 30;  // a stately pace the escort can hold
  CarLook shape;
  shape.length = spec.build.length;
  shape.width = spec.build.width;
  shape.wheelBase = spec.build.wheelBase;
  shape.track = spec.build.track;
  shape.body = {0.04f, 0.04f, 0.05f, 1};
  shape.trim = {0.07f, 0.07f, 0.08f, 1};
  shape.stripe = {0.72f, 0.74f, 0.78f, 1};  // chrome
  const float z = spec.build.length / 2, x = spec.build.width / 2;
  const Color pole{0.8f, 0.8f, 0.82f, 1};
  std::vector<engine::meshes::MeshPart> p{{carBodyMesh(shape, spec.build.wheelRadius), engine::Mat4(1.0f), std::nullopt}};
  // A flag on each front wing: the town's blue and gold.
  for (float side : {-1.0f, 1.0f}) {
    const float fx = side * (x - 0.15f), fz = z - 0.35f;
    p.push_back(rod({fx, 0.85f, fz}, {fx, 1.35f, fz}, 0.012f, pole));
    p.push_back(block({fx - 0.005f, 1.12f, fz - 0.32f}, {fx + 0.005f, 1.34f, fz}, {0.1f, 0.2f, 0.6f, 1}));
    p.push_back(block({fx - 0.007f, 1.2f, fz - 0.32f}, {fx + 0.007f, 1.26f, fz}, {0.95f, 0.78f, 0.2f, 1}));
  }
  spec.body = engine::meshes::combine(p);
  return buildMissionVehicle(scene, spec);
}

}  // namespace content
