#pragma once
// Detour side of NavMesh; included by the nav module's sources only.
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

struct DetourFree {
  void operator()(unsigned char* p) const { dtFree(p); }
};

// One tile in Detour's own layout, allocated with dtAlloc (the mesh frees it once added).
struct TileData {
  std::unique_ptr<unsigned char, DetourFree> bytes;
  int size = 0;
};

// Poly flag every walkable polygon carries; the query filter requires it.
inline constexpr unsigned short kWalkableFlag = 1;

struct NavMesh::Impl {
  struct MeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };

  // How far from a point a snapped mesh point may be: within `horizontal` in the ground
  // plane, `vertical` up or down, and `spherical` in a straight line.
  struct Reach {
    float horizontal;
    float vertical;
    float spherical;
  };
  struct Snap {
    dtPolyRef polygon;
    Vec3 point;
  };

  // Null when Detour refuses the parameters or any tile.
  static std::unique_ptr<Impl> assemble(const dtNavMeshParams& params, std::vector<TileData> tiles,
                                        std::uint64_t sourceHash);
  std::optional<Snap> snap(Vec3 point, Reach reach) const;
  void growBounds(const float* vertices, int count);

  std::unique_ptr<dtNavMesh, MeshFree> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query;
  dtQueryFilter filter;
  std::uint64_t sourceHash = 0;
  int tileCount = 0;
  int polygonCount = 0;
  Vec3 boundsMin{0.0f};
  Vec3 boundsMax{0.0f};
  std::vector<dtPolyRef> corridor;  // findPath scratch
};

}  // namespace engine
