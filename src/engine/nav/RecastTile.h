#pragma once
// One build tile through Recast: voxelise, erode, partition, polygonise, pack for Detour.
#include <recastnavigation/Recast.h>

#include <vector>

#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavMeshImpl.h"

namespace engine {

// What every tile of one build shares: the voxel settings (bounds left for each tile) and
// the whole walkable triangle soup.
struct TileBuildShared {
  rcConfig config{};
  NavMeshSettings settings;
  const std::vector<Vec3>* vertices = nullptr;
  float minY = 0.0f;
  float maxY = 0.0f;
};

// Tile (x, y) of the grid whose origin is `origin`, with the triangles (three vertex
// indices each) that reach into it or its border.
struct TileJob {
  int x = 0;
  int y = 0;
  Vec3 origin{0.0f};
  std::vector<int> triangles;
};

enum class TileOutcome { Built, Empty, Failed };

TileOutcome buildTile(const TileBuildShared& shared, const TileJob& job, TileData& out);

}  // namespace engine
