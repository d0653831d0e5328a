/*
 * Puts together a stretcher scene from simple shapes and two posed people. The stretcher, casualty
 * and bag are collected in one part list and combined into a single mesh, while the medics stay
 * objects of their own under the same root.
 */
#include "content/missions/MedicalTeam.h"

#include "content/car/CarMeshes.h"
#include "content/missions/MeshParts.h"
#include "content/missions/Person.h"

namespace content {

using engine::Color;
using engine::Vec3;
using parts::block;
using parts::rod;

engine::SceneObject& buildMedicalTeam(engine::Scene& scene, engine::SceneObject* parent) {
  auto& team = scene.createObject("MedicalTeam", parent);
  const Color frame{0.75f, 0.77f, 0.8f, 1}, blanket{0.85f, 0.25f, 0.15f, 1}, bag{0.9f, 0.9f, 0.9f, 1};
  std::vector<engine::meshes::MeshPart> p{
      block({-1.0f, 0.6f, -0.3f}, {1.0f, 0.66f, 0.3f}, {0.2f, 0.4f, 0.7f, 1}),  // stretcher bed
      block({-0.9f, 0.66f, -0.26f}, {0.55f, 0.86f, 0.26f}, blanket),            // the casualty
      parts::ball({0.72f, 0.8f, 0}, 0.12f, {0.86f, 0.68f, 0.55f, 1}),
      block({-0.35f, 0.02f, 0.75f}, {0.1f, 0.3f, 1.0f}, bag),
  };
  for (float x : {-0.85f, 0.85f})
    for (float z : {-0.25f, 0.25f}) {
      // Legs end at the bed's underside, 0.6; the wheels' lowest point is 0.08 - 0.07 = 0.01 above
      // the ground.
      p.push_back(rod({x, 0.1f, z}, {x, 0.6f, z}, 0.025f, frame));
      p.push_back(parts::ball({x, 0.08f, z}, 0.07f, {0.1f, 0.1f, 0.1f, 1}));
    }
  for (float z : {-0.3f, 0.3f}) p.push_back(rod({-1.3f, 0.64f, z}, {1.3f, 0.64f, z}, 0.02f, frame));
  // The bag's front is at z = 1.0, so the cross, 0.02 thick around 1.005, stands 0.015 proud of
  // it.
  parts::cross(p, {-0.125f, 0.16f, 1.005f}, engine::kForward, 0.16f, {0.85f, 0.08f, 0.08f, 1});
  drawCarPart(scene.createObject("Stretcher", &team), engine::meshes::combine(p));

  // One medic at each end, facing the stretcher.
  for (const auto& [name, x, yaw] : {std::tuple{"Medic1", -1.6f, 90.0f}, std::tuple{"Medic2", 1.6f, -90.0f}}) {
    auto& medic = buildPerson(scene, &team, name, medicLook());
    medic.transform().setLocalPosition({x, 0, 0});
    medic.transform().setLocalEulerAngles({0, yaw, 0});
  }
  return team;
}

}  // namespace content
