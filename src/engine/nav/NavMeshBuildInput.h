#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How the drivable surface is voxelised and how much room the agent (a car) needs.
// Distances in metres, slope in degrees. Out-of-range values are clamped to what the
// builder can use; non-finite ones fall back to these defaults.
struct NavMeshSettings {
  float cellSize = 0.3f;
  float cellHeight = 0.2f;
  float agentRadius = 1.2f;
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 35.0f;
  // Side of one square build tile; the town is built tile by tile.
  float tileSize = 64.0f;
};

// The drivable surface as a triangle soup. Winding does not matter; triangles with an index
// out of range or a non-finite corner are skipped.
struct NavMeshBuildInput {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  NavMeshSettings settings;
};

// Stable 64-bit hash (FNV-1a) of geometry and settings: the key of the on-disk cache.
std::uint64_t hashNavMeshInput(const NavMeshBuildInput& input);

// The settings with every field brought into the range the builder accepts.
NavMeshSettings sanitized(const NavMeshSettings& settings);

}  // namespace engine
