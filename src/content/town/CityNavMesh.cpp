/*
 * Joins the town's driveable surface and its parking lots into one triangle list, and builds a
 * navigation mesh from that list or fetches it through a disk cache.
 */
#include "content/town/CityNavMesh.h"

#include "content/town/DataDirectory.h"
#include "engine/nav/NavMeshCache.h"

namespace content {

engine::NavMeshBuildInput cityNavMeshInput(const City& city) {
  TriangleSoup soup = city.driveableSurface();
  engine::NavMeshBuildInput input;
  input.vertices = std::move(soup.vertices);
  input.indices.assign(soup.indices.begin(), soup.indices.end());
  // Parking lots and their driveways are flush with the road: routes start from the bays.
  for (const Surface& s : city.surfaces) {
    if (s.kind != SurfaceKind::Lot) continue;
    // Taken before the four corners are appended: with 100 vertices already there, the lot's
    // triangles are 100, 101, 102 and 100, 102, 103.
    const int base = static_cast<int>(input.vertices.size());
    const float y = s.height();
    input.vertices.insert(input.vertices.end(), {lift(s.area.min, y), lift({s.area.max.x, s.area.min.y}, y),
                                                 lift(s.area.max, y), lift({s.area.min.x, s.area.max.y}, y)});
    input.indices.insert(input.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return input;
}

std::shared_ptr<engine::NavMesh> cityNavMesh(const City& city) {
  const engine::NavMeshBuildInput input = cityNavMeshInput(city);
  // Checked first because an empty path joined with "navmesh" would be a relative path, a folder
  // in the working directory.
  if (dataDirectory().empty()) return engine::NavMesh::build(input);
  return engine::NavMeshCache(dataDirectory() / "navmesh").loadOrBuild(input);
}

}  // namespace content
