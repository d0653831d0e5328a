#include "content/missions/RobbersCar.h"

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "content/missions/MissionVehicle.h"

namespace content {

using engine::Color;

engine::SceneObject& buildRobbersCar(engine::Scene& scene, const std::string& tag) {
  MissionVehicleSpec spec;
  spec.name = "RobbersCar";
  spec.tag = tag;
  spec.build = civilianBuild(CivilianModel::Sedan);
  spec.targetSpeed = 55;
  CarLook shape;
  shape.length = spec.build.length;
  shape.width = spec.build.width;
  shape.wheelBase = spec.build.wheelBase;
  shape.track = spec.build.track;
  shape.body = {0.08f, 0.08f, 0.09f, 1};
  shape.trim = {0.14f, 0.14f, 0.15f, 1};
  shape.stripe = {0.7f, 0.05f, 0.05f, 1};
  const float z = spec.build.length / 2, x = spec.build.width / 2;
  const Color wing{0.1f, 0.1f, 0.1f, 1};
  spec.body = engine::meshes::combine({
      {carBodyMesh(shape, spec.build.wheelRadius), engine::Mat4(1.0f), std::nullopt},
      parts::block({-x + 0.1f, 1.18f, -z + 0.05f}, {x - 0.1f, 1.22f, -z + 0.38f}, wing),
      parts::block({-x + 0.2f, 0.95f, -z + 0.15f}, {-x + 0.26f, 1.18f, -z + 0.25f}, wing),
      parts::block({x - 0.26f, 0.95f, -z + 0.15f}, {x - 0.2f, 1.18f, -z + 0.25f}, wing),
  });
  return buildMissionVehicle(scene, spec);
}

}  // namespace content
