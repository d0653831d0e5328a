#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Mesh;

// A run of a mesh's triangles that lie close together, with a bounding sphere of its own, so
// that a view can leave out the parts of a large mesh (a whole town's roads) it cannot see.
struct MeshCluster {
  Vec3 centre{0.0f};  // mesh space
  float radius = 0;
  std::uint32_t firstIndex = 0, indexCount = 0;
};

// A mesh's triangles reordered so that each cluster's are contiguous, and the clusters.
struct ClusteredIndices {
  std::vector<std::uint32_t> indices;
  std::vector<MeshCluster> clusters;  // in index order; empty when the mesh is drawn whole
};

// Meshes smaller than this (bounding radius, metres) or with fewer triangles are drawn whole:
// their parts would be culled together anyway.
inline constexpr float kClusteredMeshRadius = 100.0f;
inline constexpr std::size_t kClusteredMeshTriangles = 2048;
// The side of the square cells (metres, across the mesh's x and z) a large mesh is cut into.
inline constexpr float kClusterCellMetres = 48.0f;

// Sorts the triangles of a large mesh into square cells of `cellMetres` by their centres, row
// by row; a small mesh keeps its indices and has no clusters. Every triangle is kept, once.
ClusteredIndices clusterTriangles(const Mesh& mesh, float cellMetres = kClusterCellMetres);

}  // namespace engine
