/*
 * Turns the triangles of one grid tile into a block of Detour tile data. The triangles become a
 * voxel heightfield, then a compact one that is eroded and split into regions, whose contours
 * become polygons with height detail. Each stage reads the result of the one before, so their
 * order is fixed. A failing stage ends the build with Failed, a tile with nothing left to walk on
 * gives Empty, and out is written only for Built.
 */
#include "engine/nav/RecastTile.h"

#include <recastnavigation/DetourNavMeshBuilder.h>

#include <cstring>
#include <memory>

namespace engine {

namespace {

// Recast objects must go back through their own free functions, not delete; the overloads let one
// deleter serve all five types.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

}  // namespace

TileOutcome buildTile(const TileBuildShared& shared, const TileJob& job, TileData& out) {
  // A copy, because the bounds differ for each tile. Width and height are used as they come, so
  // they must already count the border cells on both sides.
  rcConfig cfg = shared.config;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // With 200 cells of 0.3 and a border of 8 cells, a tile is 60 wide and its border 2.4; tile 1
  // from origin 0 then covers 57.6 to 122.4.
  cfg.bmin[0] = job.origin.x + static_cast<float>(job.x) * tileWorld - border;
  cfg.bmin[1] = shared.minY;
  // The grid's y runs along world z, as the ground plane is xz.
  cfg.bmin[2] = job.origin.z + static_cast<float>(job.y) * tileWorld - border;
  cfg.bmax[0] = job.origin.x + static_cast<float>(job.x + 1) * tileWorld + border;
  cfg.bmax[1] = shared.maxY;
  cfg.bmax[2] = job.origin.z + static_cast<float>(job.y + 1) * tileWorld + border;

  // False turns off Recast's logging and timers.
  rcContext ctx(false);
  const int triangleCount = static_cast<int>(job.triangles.size() / 3);
  // Every triangle starts out walkable. No slope test happens here, so triangles that are too
  // steep must be left out of the job beforehand.
  const std::vector<unsigned char> areas(triangleCount, RC_WALKABLE_AREA);
  const auto* vertices = reinterpret_cast<const float*>(shared.vertices->data());
  const int vertexCount = static_cast<int>(shared.vertices->size());

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return TileOutcome::Failed;
  if (!rcRasterizeTriangles(&ctx, vertices, vertexCount, job.triangles.data(), areas.data(), triangleCount, *solid,
                            cfg.walkableClimb))
    return TileOutcome::Failed;
  // This filter can make spans walkable again, so it runs before the two that only take
  // walkability away.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return TileOutcome::Failed;
  // The compact field holds its own copy of the spans, so the larger heightfield can be freed
  // before the later stages allocate.
  solid.reset();
  // Keeps the car's centre a radius away from every road edge.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return TileOutcome::Failed;
  // Watershed regions: roomy polygons, so the corridor search measures real distances.
  if (!rcBuildDistanceField(&ctx, *compact) ||
      !rcBuildRegions(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return TileOutcome::Failed;

  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return TileOutcome::Failed;
  // Not an error: erosion may leave nothing of a narrow surface.
  if (contours->nconts == 0) return TileOutcome::Empty;

  RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return TileOutcome::Failed;
  RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return TileOutcome::Failed;
  if (polys->npolys == 0) return TileOutcome::Empty;
  if (polys->nverts >= 0xffff) return TileOutcome::Failed;  // Detour indexes vertices with 16 bits

  // Recast leaves the flags to its caller. Without this loop no polygon would carry the flag that
  // the query filter requires.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  dtNavMeshCreateParams params;
  // Zeroing leaves the fields not set below, such as the off-mesh connections, as none.
  std::memset(&params, 0, sizeof params);
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes these three in world units, while the cfg.walkable values used above are counted
  // in voxels.
  params.walkableHeight = shared.settings.agentHeight;
  params.walkableRadius = shared.settings.agentRadius;
  params.walkableClimb = shared.settings.agentMaxClimb;
  params.tileX = job.x;
  params.tileY = job.y;
  params.tileLayer = 0;
  // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to edge:
  // 60 to 120 in the example above, not 57.6 to 122.4.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return TileOutcome::Failed;
  // Detour allocated the block with dtAlloc, which matches the deleter of out.bytes.
  out.bytes.reset(data);
  out.size = size;
  return TileOutcome::Built;
}

}  // namespace engine
