/*
 * Checks how clusterTriangles splits a mesh's index list into clusters, each a range of indices
 * with a bounding sphere. One test splits a wide, dense field and proves that the ranges cover
 * each triangle once and that the spheres hold their corners. The other proves that a mesh lacking
 * either size or triangle count is left as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/MeshClusters.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace {

// A flat field of `side` x `side` one-metre quads, `spacing` metres apart, centred on the origin.
Mesh quadField(int side, float spacing) {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  for (int z = 0; z < side; ++z)
    for (int x = 0; x < side; ++x) {
      // Dividing by 2.0f keeps the half for an odd side: with 3 quads the offsets are -1.5, -0.5
      // and 0.5 times the spacing.
      const Vec3 at{(static_cast<float>(x) - side / 2.0f) * spacing, 0, (static_cast<float>(z) - side / 2.0f) * spacing};
      const auto base = static_cast<std::uint32_t>(vertices.size());
      for (Vec3 corner : {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 1), Vec3(0, 0, 1)})
        vertices.push_back({at + corner, {0, 1, 0}, {1, 1, 1, 1}});
      // Quads share no vertices, so the second starts at base 4. This corner order makes both
      // triangles face +Y, like their normals.
      indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
  return Mesh(std::move(vertices), std::move(indices));
}

// Sorts whole triangles but leaves the corners inside each one alone. Clustering may therefore
// reorder triangles, while a flipped, lost or doubled one still makes the lists differ.
std::vector<std::array<std::uint32_t, 3>> triangles(const std::vector<std::uint32_t>& indices) {
  std::vector<std::array<std::uint32_t, 3>> out;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) out.push_back({indices[i], indices[i + 1], indices[i + 2]});
  std::sort(out.begin(), out.end());
  return out;
}

TEST(MeshClusters, ALargeMeshKeepsEveryTriangleOnceInClustersThatHoldThem) {
  const Mesh town = quadField(40, 12.0f);  // 480 m across, 3,200 triangles
  const ClusteredIndices c = clusterTriangles(town, 48.0f);
  // Cells of 48 m over about 480 m give roughly ten each way, so around 100 clusters; the bound
  // leaves room for how the grid falls.
  ASSERT_GT(c.clusters.size(), 50u);
  EXPECT_EQ(triangles(c.indices), triangles(town.indices()));  // same triangles, same winding

  std::uint32_t next = 0;
  for (const MeshCluster& cluster : c.clusters) {
    EXPECT_EQ(cluster.firstIndex, next) << "clusters follow one another";
    EXPECT_GT(cluster.indexCount, 0u);
    EXPECT_EQ(cluster.indexCount % 3, 0u);
    next = cluster.firstIndex + cluster.indexCount;
    // A cluster is one cell's worth of ground, and its sphere holds every corner of it.
    EXPECT_LT(cluster.radius, 48.0f);
    for (std::uint32_t i = cluster.firstIndex; i < next; ++i)
      EXPECT_LE(glm::distance(town.position(c.indices[i]), cluster.centre), cluster.radius + 1e-3f);
  }
  // Together with the unbroken ranges above, this shows that no index is left outside a cluster.
  EXPECT_EQ(next, c.indices.size());
}

TEST(MeshClusters, SmallOrSparseMeshesAreDrawnWhole) {
  struct Case {
    const char* name;
    Mesh mesh;
  };
  const Case cases[] = {
      {"a small mesh with many triangles", quadField(40, 1.5f)},  // 60 m across
      {"a large mesh with few triangles", quadField(8, 60.0f)},   // 128 triangles
  };
  for (const Case& k : cases) {
    const ClusteredIndices c = clusterTriangles(k.mesh);
    EXPECT_TRUE(c.clusters.empty()) << k.name;
    // Compared directly, without sorting: a mesh that is not split must keep its index order too.
    EXPECT_EQ(c.indices, k.mesh.indices()) << k.name;
  }
}

}  // namespace
