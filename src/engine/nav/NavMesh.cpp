/*
 * Puts finished tiles into one Detour mesh and answers point and path queries on it. assemble sets
 * up everything the queries rely on, including the bounds that snap clips its search box to. Both
 * point queries and findPath start with snap, which gives a polygon and a point on it; findPath
 * then searches for a corridor of polygons and reduces it to corner points. Even const queries
 * share Detour's query object and the corridor buffer, so they must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/nav/NavMeshImpl.h"

namespace engine {

namespace {

// Enough for a route across the whole town through small polygons.
constexpr int kMaxCorridor = 8192;
// Detour's query refuses a larger node pool, because its node indices are 16 bits wide.
constexpr int kMaxSearchNodes = 65535;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keeps the mesh point nearest to `target` among the polygons Detour visits.
class NearestPolygon : public dtPolyQuery {
 public:
  NearestPolygon(const dtNavMeshQuery& query, Vec3 target, NavMesh::Impl::Reach reach)
      : query_(query), target_(target), reach_(reach) {}

  // Detour may call this several times in one search, so the best result is kept in members
  // between batches.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      Vec3 closest;
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], &target_.x, &closest.x, nullptr))) continue;
      const Vec3 offset = closest - target_;
      const float horizontalSq = offset.x * offset.x + offset.z * offset.z;
      const float distanceSq = horizontalSq + offset.y * offset.y;
      // Horizontal and vertical reach form an upright cylinder, spherical reach a ball, and a
      // point must lie in both. With reach 10, 5 and infinity, an offset of (6, 4, 8) passes:
      // horizontalSq is exactly 100 and the height is 4. An infinite ball excludes nothing. On a
      // tie the polygon seen first wins.
      if (horizontalSq > reach_.horizontal * reach_.horizontal || std::abs(offset.y) > reach_.vertical ||
          distanceSq > reach_.spherical * reach_.spherical || distanceSq >= bestDistanceSq_)
        continue;
      bestDistanceSq_ = distanceSq;
      best_ = NavMesh::Impl::Snap{refs[i], closest};
    }
  }
  const std::optional<NavMesh::Impl::Snap>& best() const { return best_; }

 private:
  const dtNavMeshQuery& query_;
  Vec3 target_;
  NavMesh::Impl::Reach reach_;
  float bestDistanceSq_ = std::numeric_limits<float>::infinity();
  std::optional<NavMesh::Impl::Snap> best_;
};

}  // namespace

std::unique_ptr<NavMesh::Impl> NavMesh::Impl::assemble(const dtNavMeshParams& params, std::vector<TileData> tiles,
                                                       std::uint64_t sourceHash) {
  auto impl = std::make_unique<Impl>();
  impl->sourceHash = sourceHash;
  impl->mesh.reset(dtAllocNavMesh());
  impl->query.reset(dtAllocNavMeshQuery());
  if (!impl->mesh || !impl->query || dtStatusFailed(impl->mesh->init(&params))) return nullptr;
  // Starts inverted so that the first vertex sets both corners.
  impl->boundsMin = Vec3(std::numeric_limits<float>::max());
  impl->boundsMax = Vec3(std::numeric_limits<float>::lowest());
  for (TileData& tile : tiles) {
    dtTileRef ref = 0;
    // DT_TILE_FREE_DATA makes the mesh free the bytes later. On failure it has not taken them, so
    // ownership is given up only after success; otherwise they would be freed twice or leak.
    if (dtStatusFailed(impl->mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, &ref))) return nullptr;
    tile.bytes.release();  // the mesh owns it now
    const dtMeshTile& added = *impl->mesh->getTileByRef(ref);
    // Bounds of the vertices themselves: polygons may sit a cell above the tile's height range.
    impl->growBounds(added.verts, added.header->vertCount);
    impl->growBounds(added.detailVerts, added.header->detailVertCount);
    impl->polygonCount += added.header->polyCount;
    ++impl->tileCount;
  }
  // Without a tile the bounds would still be inverted.
  if (impl->tileCount == 0) return nullptr;
  // A polygon on a tile edge can take a search node per side it is entered from.
  const int nodes = std::clamp(impl->polygonCount * 4, 64, kMaxSearchNodes);
  // The pool size is four nodes per polygon within limits: 10 polygons get 64 nodes, 20000 get
  // 65535.
  if (dtStatusFailed(impl->query->init(impl->mesh.get(), nodes))) return nullptr;
  impl->filter.setIncludeFlags(kWalkableFlag);
  impl->filter.setExcludeFlags(0);
  return impl;
}

// Vertices are packed as x, y, z triples, and count is in vertices, not floats.
void NavMesh::Impl::growBounds(const float* vertices, int count) {
  for (int i = 0; i < count; ++i) {
    const Vec3 v(vertices[3 * i], vertices[3 * i + 1], vertices[3 * i + 2]);
    boundsMin = glm::min(boundsMin, v);
    boundsMax = glm::max(boundsMax, v);
  }
}

std::optional<NavMesh::Impl::Snap> NavMesh::Impl::snap(Vec3 point, Reach reach) const {
  // The negated test also rejects a NaN reach, which `reach < 0` would let through.
  if (!finite(point) || !(reach.horizontal >= 0.0f && reach.vertical >= 0.0f && reach.spherical >= 0.0f))
    return std::nullopt;
  // Search only where the mesh is: Detour walks every tile slot the box covers, and a
  // huge reach would overflow its tile coordinates.
  const Vec3 extents(reach.horizontal, reach.vertical, reach.horizontal);
  // Leaves the box some thickness where the mesh is perfectly flat.
  const Vec3 slack(0.01f);
  const Vec3 lo = glm::max(point - extents, boundsMin - slack);
  const Vec3 hi = glm::min(point + extents, boundsMax + slack);
  // The point is out of reach on some axis: for a mesh ending at x = 100, a point at 120 with
  // reach 10 gives lo.x = 110 and hi.x = 100.01.
  if (lo.x > hi.x || lo.y > hi.y || lo.z > hi.z) return std::nullopt;
  const Vec3 center = (lo + hi) * 0.5f;
  const Vec3 half = (hi - lo) * 0.5f;
  NearestPolygon nearest(*query, point, reach);
  // The box only picks candidates. Distances are measured from the original point, not from the
  // centre of the clipped box.
  query->queryPolygons(&center.x, &half.x, &filter, &nearest);
  return nearest.best();
}

NavMesh::NavMesh(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavMesh::~NavMesh() = default;

std::uint64_t NavMesh::sourceHash() const { return impl_->sourceHash; }
int NavMesh::tileCount() const { return impl_->tileCount; }
int NavMesh::polygonCount() const { return impl_->polygonCount; }

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point) const {
  auto s = impl_->snap(point, {kSnapHorizontal, kSnapVertical, std::numeric_limits<float>::infinity()});
  return s ? std::optional<Vec3>(s->point) : std::nullopt;
}

std::optional<Vec3> NavMesh::samplePosition(Vec3 point, float maxDistance) const {
  // The ball fits inside the cylinder, so the straight distance decides. A negative or NaN
  // maxDistance finds nothing.
  auto s = impl_->snap(point, {maxDistance, maxDistance, maxDistance});
  return s ? std::optional<Vec3>(s->point) : std::nullopt;
}

NavPath NavMesh::findPath(Vec3 from, Vec3 to) const {
  const Impl::Reach reach{kSnapHorizontal, kSnapVertical, std::numeric_limits<float>::infinity()};
  const auto start = impl_->snap(from, reach);
  const auto goal = impl_->snap(to, reach);
  if (!start || !goal) return {};

  // Scratch space kept between calls to save an allocation per path; its contents mean nothing
  // once the call returns.
  std::vector<dtPolyRef>& corridor = impl_->corridor;
  corridor.resize(kMaxCorridor);
  int corridorSize = 0;
  const dtStatus status = impl_->query->findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x,
                                                 &impl_->filter, corridor.data(), &corridorSize, kMaxCorridor);
  if (dtStatusFailed(status) || corridorSize == 0) return {};

  // An unreachable goal leaves the corridor short of it: end at the reachable point nearest to it.
  Vec3 end = goal->point;
  // Detour reports success even when it stops short, so the last polygon tells whether the goal
  // was reached.
  const bool reached = corridor[corridorSize - 1] == goal->polygon;
  if (!reached) impl_->query->closestPointOnPoly(corridor[corridorSize - 1], &goal->point.x, &end.x, nullptr);

  // Room for start, end and a turn at each shared edge: 3 polygons share 2 edges, so at most 4
  // corners go into 5 places.
  const int maxCorners = corridorSize + 2;
  std::vector<Vec3> corners(maxCorners);
  int cornerCount = 0;
  const dtStatus straight = impl_->query->findStraightPath(&start->point.x, &end.x, corridor.data(), corridorSize,
                                                           &corners.front().x, nullptr, nullptr, &cornerCount,
                                                           maxCorners, 0);
  if (dtStatusFailed(straight) || cornerCount == 0) return {};
  corners.resize(cornerCount);
  // A full buffer may have cut the route short, so that also makes the path partial.
  const bool complete = reached && !dtStatusDetail(status, DT_BUFFER_TOO_SMALL) &&
                        !dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
  return NavPath(complete ? NavPathStatus::Complete : NavPathStatus::Partial, std::move(corners));
}

}  // namespace engine
