/*
 * Produces saloon and van bodies by asking the traffic meshes for the painted base body and
 * merging the caller's extra parts into it through one shared helper.
 */
#include "content/missions/VehicleBodies.h"

#include "content/traffic/CivilianMeshes.h"

namespace content {

namespace {

std::shared_ptr<const engine::Mesh> withExtras(std::shared_ptr<const engine::Mesh> body,
                                               const std::vector<engine::meshes::MeshPart>& extras) {
  // The body goes in first under an identity transform, so the extras must be positioned in the
  // body's own coordinates. An empty list simply yields the body alone.
  std::vector<engine::meshes::MeshPart> all{{std::move(body), engine::Mat4(1.0f), std::nullopt}};
  all.insert(all.end(), extras.begin(), extras.end());
  return engine::meshes::combine(all);
}

}  // namespace

std::shared_ptr<const engine::Mesh> saloonBody(const SaloonPaint& paint, const CivilianBuild& build,
                                               const std::vector<engine::meshes::MeshPart>& extras) {
  return withExtras(saloonBodyMesh(paint, build), extras);
}

std::shared_ptr<const engine::Mesh> vanBody(engine::Color paint, const CivilianBuild& build,
                                            const std::vector<engine::meshes::MeshPart>& extras) {
  return withExtras(civilianBodyMesh({CivilianModel::Van, paint}, build), extras);
}

}  // namespace content
