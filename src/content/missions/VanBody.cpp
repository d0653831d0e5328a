/*
 * Merges the civilian van's painted body and the caller's extra parts into one mesh.
 */
#include "content/missions/VanBody.h"

#include "content/traffic/CivilianMeshes.h"

namespace content {

std::shared_ptr<const engine::Mesh> vanBody(engine::Color paint, const CivilianBuild& build,
                                            const std::vector<engine::meshes::MeshPart>& extras) {
  // The identity matrix keeps the body in place, so extras are given in its coordinates.
  std::vector<engine::meshes::MeshPart> all{
      {civilianBodyMesh({CivilianModel::Van, paint}, build), engine::Mat4(1.0f), std::nullopt}};
  all.insert(all.end(), extras.begin(), extras.end());
  return engine::meshes::combine(all);
}

}  // namespace content
