/*
 * Reorders a large mesh's triangles so that those in the same cell of a horizontal x/z grid lie
 * together, and describes each run by its index range and a bounding sphere. Each triangle gets a
 * cell number from its centroid, the triangles are sorted by it, and one pass over the sorted
 * order writes indices and clusters.
 */
#include "engine/render/MeshClusters.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/render/Mesh.h"

namespace engine {

ClusteredIndices clusterTriangles(const Mesh& mesh, float cellMetres) {
  ClusteredIndices out;
  const std::vector<std::uint32_t>& indices = mesh.indices();
  const std::size_t triangles = indices.size() / 3;
  // Written as a negation so that a NaN cell size is turned away too; the indices then come back
  // unchanged, with no clusters.
  if (mesh.boundsRadius() < kClusteredMeshRadius || triangles < kClusteredMeshTriangles || !(cellMetres > 0)) {
    out.indices = indices;
    return out;
  }
  auto position = [&](std::size_t triangle, int corner) { return mesh.position(indices[triangle * 3 + corner]); };
  Vec2 lo{std::numeric_limits<float>::max()};
  for (const PackedVertex& v : mesh.packedVertices()) lo = glm::min(lo, Vec2(v.position.x, v.position.z));
  const float radius = mesh.boundsRadius();
  // The sphere's diameter bounds the x and z extents. Radius 100 with cells of 50 gives 4 + 1
  // columns: a point at offset 200 lands in cell 4, which needs the extra one.
  const auto columns = static_cast<std::uint32_t>(std::ceil(2 * radius / cellMetres)) + 1;
  std::vector<std::uint32_t> cellOf(triangles);
  for (std::size_t t = 0; t < triangles; ++t) {
    const Vec3 centre = (position(t, 0) + position(t, 1) + position(t, 2)) / 3.0f;
    const auto cell = [&](float v, float from) {
      return std::min(static_cast<std::uint32_t>(std::max(0.0f, (v - from) / cellMetres)), columns - 1);
    };
    // Row times columns plus column: z cell 2 and x cell 3 of 5 columns give 13. lo.y holds the
    // smallest z.
    cellOf[t] = cell(centre.z, lo.y) * columns + cell(centre.x, lo.x);
  }
  std::vector<std::uint32_t> order(triangles);
  std::iota(order.begin(), order.end(), 0u);
  // Stable, so triangles within a cell keep the mesh's order.
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return cellOf[a] < cellOf[b]; });

  out.indices.reserve(indices.size());
  for (std::size_t i = 0; i < order.size();) {
    const std::uint32_t cell = cellOf[order[i]];
    MeshCluster c;
    c.firstIndex = static_cast<std::uint32_t>(out.indices.size());
    Vec3 boxLo = position(order[i], 0), boxHi = boxLo;
    const std::size_t first = i;
    for (; i < order.size() && cellOf[order[i]] == cell; ++i)
      for (int k = 0; k < 3; ++k) {
        out.indices.push_back(indices[order[i] * 3 + k]);
        boxLo = glm::min(boxLo, position(order[i], k));
        boxHi = glm::max(boxHi, position(order[i], k));
      }
    c.indexCount = static_cast<std::uint32_t>(out.indices.size()) - c.firstIndex;
    c.centre = (boxLo + boxHi) * 0.5f;
    // Measured from the corners, so triangles that overhang their cell are still enclosed.
    for (std::size_t j = first; j < i; ++j)
      for (int k = 0; k < 3; ++k) c.radius = std::max(c.radius, glm::length(position(order[j], k) - c.centre));
    out.clusters.push_back(c);
  }
  return out;
}

}  // namespace engine
