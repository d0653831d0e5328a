/*
 * Turns a triangle soup into a tiled navigation mesh. Triangles flat enough to drive on are kept,
 * a square grid is laid over their bounds, and each tile receives the triangles near it. A few
 * threads then build the tiles independently, and the finished ones are joined into one mesh in
 * grid order. Clamped settings drive the geometry work, while the stored hash comes from the input
 * as given. A surface too far out or too large, a failed tile or a refused assembly gives a
 * warning and null; having nothing walkable gives null silently.
 */
#include <algorithm>
#include <atomic>
#include <limits>
#include <cmath>
#include <string>
#include <thread>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWarning.h"
#include "engine/nav/RecastTile.h"

namespace engine {

namespace {

// 256 x 256 tiles of 64 m: far beyond a town; a larger grid means stray geometry.
constexpr double kMaxGridTiles = 65536.0;
constexpr unsigned kMaxBuildThreads = 4;
// Farther from the origin, float positions are too coarse for the voxel cells and Recast's
// clipping goes wrong.
constexpr float kMaxCoordinate = 100000.0f;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Index triples of the triangles a car can drive on, whichever way they are wound.
std::vector<int> walkableTriangles(const NavMeshBuildInput& input, float maxSlopeDegrees) {
  // The slope limit becomes a lower bound on the vertical part of the unit normal: 35 degrees
  // gives about 0.82, so steeper triangles fall below it.
  const float minUp = std::cos(glm::radians(maxSlopeDegrees));
  const auto vertexCount = static_cast<long long>(input.vertices.size());
  std::vector<int> out;
  // Writing the bound as i + 2 avoids unsigned wrap-around on an empty list and ignores one or two
  // leftover indices.
  for (std::size_t i = 0; i + 2 < input.indices.size(); i += 3) {
    const int* t = &input.indices[i];
    if (std::any_of(t, t + 3, [&](int v) { return v < 0 || v >= vertexCount; })) continue;
    const Vec3 a = input.vertices[t[0]], b = input.vertices[t[1]], c = input.vertices[t[2]];
    if (!finite(a) || !finite(b) || !finite(c)) continue;
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // A triangle with no area has no direction to test, and the negated comparison also drops a
    // NaN length. Taking abs of normal.y is what makes winding irrelevant.
    if (!(length > 0.0f) || std::abs(normal.y) / length < minUp) continue;
    out.insert(out.end(), t, t + 3);
  }
  return out;
}

rcConfig voxelConfig(const NavMeshSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Rounding always goes against the agent: height and radius up, climb down. The defaults give 10
  // cells of height, 2 of climb and 4 of radius.
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agentHeight / s.cellHeight)));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = 6;
  // A tile must be a whole number of cells, so its real side can differ from the setting: 64 m at
  // 0.3 m cells becomes 213 cells, or 63.9 m.
  cfg.tileSize = static_cast<int>(std::round(s.tileSize / s.cellSize));
  // The margin lets erosion by the agent radius see past the tile's edge, so neighbouring tiles
  // still meet. With the defaults it is 4 + 3 = 7 cells, making the width 213 + 14 = 227.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.width;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  return cfg;
}

// Runs every job on a few threads; each result lands at its job's index, so the outcome
// does not depend on scheduling.
void buildAll(const TileBuildShared& shared, const std::vector<TileJob>& jobs, std::vector<TileData>& tiles,
              std::vector<TileOutcome>& outcomes) {
  // Both vectors get their full size before any thread starts, because the workers write into them
  // by index and a reallocation would pull the storage away.
  tiles.resize(jobs.size());
  outcomes.assign(jobs.size(), TileOutcome::Empty);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment gives each index to exactly one thread, so no two write the same slot.
    // Jobs without triangles keep the Empty outcome.
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      if (!jobs[i].triangles.empty()) outcomes[i] = buildTile(shared, jobs[i], tiles[i]);
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1. The
  // calling thread is one of the workers, so the pool holds one fewer.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxBuildThreads);
  std::vector<std::thread> pool;
  for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::build(const NavMeshBuildInput& input) {
  const NavMeshSettings settings = sanitized(input.settings);
  const std::vector<int> triangles = walkableTriangles(input, settings.agentMaxSlope);
  if (triangles.empty()) return nullptr;

  // Bounds cover only the kept triangles, so unused vertices and steep walls do not enlarge the
  // grid.
  Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (int v : triangles) {
    lo = glm::min(lo, input.vertices[v]);
    hi = glm::max(hi, input.vertices[v]);
  }
  if (glm::compMax(glm::max(glm::abs(lo), glm::abs(hi))) > kMaxCoordinate) {
    navWarning("drivable surface lies too far from the origin to build a mesh");
    return nullptr;
  }
  TileBuildShared shared;
  shared.config = voxelConfig(settings);
  shared.settings = settings;
  shared.vertices = &input.vertices;
  shared.minY = lo.y;
  shared.maxY = hi.y;

  // Uses the rounded cell count rather than settings.tileSize, so the grid matches what the tiles
  // cover. A surface 200 m wide at 63.9 m per tile needs 4 columns.
  const float tileWorld = static_cast<float>(shared.config.tileSize) * settings.cellSize;
  const double columnsWide = std::max(1.0, std::ceil((double(hi.x) - lo.x) / tileWorld));
  const double rowsDeep = std::max(1.0, std::ceil((double(hi.z) - lo.z) / tileWorld));
  // Checked while still in double, before the casts to int and the allocation of one job per tile.
  if (columnsWide * rowsDeep > kMaxGridTiles) {
    navWarning("drivable surface spans too many tiles (" + std::to_string(columnsWide * rowsDeep) + ")");
    return nullptr;
  }
  const int columns = static_cast<int>(columnsWide);
  const int rows = static_cast<int>(rowsDeep);

  // Each triangle goes to every tile whose bordered area it touches.
  std::vector<TileJob> jobs(static_cast<std::size_t>(columns) * rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      TileJob& job = jobs[static_cast<std::size_t>(y) * columns + x];
      job.x = x;
      job.y = y;
      job.origin = lo;
    }
  const float border = static_cast<float>(shared.config.borderSize) * settings.cellSize;
  // Clamping keeps the border overhang and the far edge inside the grid: with 4 columns of 63.9 m,
  // an offset of -2.1 goes to column 0 and one of 257 to column 3.
  auto tileIndex = [&](float offset, int count) {
    return std::clamp(static_cast<int>(std::floor(offset / tileWorld)), 0, count - 1);
  };
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const Vec3 a = input.vertices[triangles[i]], b = input.vertices[triangles[i + 1]],
               c = input.vertices[triangles[i + 2]];
    // Selection is by bounding box, widened by the border (2.1 m by default), so a triangle ending
    // 1 m short of a tile line also reaches the next tile.
    const Vec3 tmin = glm::min(a, glm::min(b, c)) - lo - border;
    const Vec3 tmax = glm::max(a, glm::max(b, c)) - lo + border;
    for (int y = tileIndex(tmin.z, rows); y <= tileIndex(tmax.z, rows); ++y)
      for (int x = tileIndex(tmin.x, columns); x <= tileIndex(tmax.x, columns); ++x) {
        std::vector<int>& tris = jobs[static_cast<std::size_t>(y) * columns + x].triangles;
        tris.insert(tris.end(), triangles.begin() + i, triangles.begin() + i + 3);
      }
  }

  std::vector<TileData> built;
  std::vector<TileOutcome> outcomes;
  buildAll(shared, jobs, built, outcomes);
  std::vector<TileData> tiles;
  int maxPolys = 1;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // One failed tile abandons the whole mesh rather than leaving a hole in it; empty tiles are
    // simply left out.
    if (outcomes[i] == TileOutcome::Failed) {
      navWarning("tile " + std::to_string(jobs[i].x) + "," + std::to_string(jobs[i].y) + " failed to build");
      return nullptr;
    }
    if (outcomes[i] != TileOutcome::Built) continue;
    // The tile's bytes begin with its header. The largest polygon count is needed below, as Detour
    // sizes its polygon references from it.
    maxPolys = std::max(maxPolys, reinterpret_cast<const dtMeshHeader*>(built[i].bytes.get())->polyCount);
    tiles.push_back(std::move(built[i]));
  }
  if (tiles.empty()) return nullptr;

  dtNavMeshParams params{};
  params.orig[0] = lo.x;
  params.orig[1] = lo.y;
  params.orig[2] = lo.z;
  params.tileWidth = tileWorld;
  params.tileHeight = tileWorld;
  params.maxTiles = static_cast<int>(tiles.size());
  params.maxPolys = maxPolys;
  // Hashes the unclamped input, the same value NavMeshCache computes before looking for a file;
  // hashing the clamped settings would make those lookups miss.
  auto impl = Impl::assemble(params, std::move(tiles), hashNavMeshInput(input));
  if (!impl) {
    // 32-bit polygon references: tiles and polygons per tile share 22 bits.
    navWarning("too many tiles or polygons per tile for one mesh; try larger cells");
    return nullptr;
  }
  return std::make_shared<NavMesh>(std::move(impl));
}

}  // namespace engine
