#include "engine/nav/NavTileCheck.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace engine {

namespace {

// The builder never makes more: a town's grid of tiles, and Detour's own polygon limit.
constexpr int kMaxTiles = 65536;
constexpr int kMaxCount = 1 << 20;
// 32-bit polygon references keep at least 10 bits for the salt.
constexpr unsigned kReferenceBits = 22;

unsigned bitsFor(unsigned v) {
  unsigned bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

std::uint64_t align4(std::uint64_t v) { return (v + 3) & ~std::uint64_t{3}; }

bool finite(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}

bool countOk(int n) { return n >= 0 && n <= kMaxCount; }

}  // namespace

bool plausibleMeshParams(const dtNavMeshParams& p, std::size_t tileCount) {
  return finite(p.orig, 3) && std::isfinite(p.tileWidth) && std::isfinite(p.tileHeight) && p.tileWidth > 0.0f &&
         p.tileHeight > 0.0f && p.maxTiles > 0 && p.maxTiles <= kMaxTiles && p.maxPolys > 0 && p.maxPolys <= kMaxCount &&
         bitsFor(static_cast<unsigned>(p.maxTiles)) + bitsFor(static_cast<unsigned>(p.maxPolys)) <= kReferenceBits &&
         tileCount > 0 && tileCount <= static_cast<std::size_t>(p.maxTiles);
}

bool soundTile(const unsigned char* data, std::size_t size, const dtNavMeshParams& params) {
  if (size < sizeof(dtMeshHeader)) return false;
  const auto& h = *reinterpret_cast<const dtMeshHeader*>(data);
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return false;
  for (int n : {h.polyCount, h.vertCount, h.maxLinkCount, h.detailMeshCount, h.detailVertCount, h.detailTriCount,
                h.bvNodeCount, h.offMeshConCount})
    if (!countOk(n)) return false;
  // The game's meshes have no off-mesh links; each polygon has its detail mesh.
  if (h.polyCount == 0 || h.polyCount > params.maxPolys || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount ||
      h.detailMeshCount != h.polyCount || h.vertCount < 3)
    return false;
  if (!finite(h.bmin, 3) || !finite(h.bmax, 3) || !std::isfinite(h.bvQuantFactor)) return false;

  // The sections follow the header in Detour's order; together they are the whole tile.
  const std::uint64_t header = align4(sizeof(dtMeshHeader));
  const std::uint64_t verts = align4(sizeof(float) * 3 * std::uint64_t(h.vertCount));
  const std::uint64_t polys = align4(sizeof(dtPoly) * std::uint64_t(h.polyCount));
  const std::uint64_t links = align4(sizeof(dtLink) * std::uint64_t(h.maxLinkCount));
  const std::uint64_t details = align4(sizeof(dtPolyDetail) * std::uint64_t(h.detailMeshCount));
  const std::uint64_t detailVerts = align4(sizeof(float) * 3 * std::uint64_t(h.detailVertCount));
  const std::uint64_t detailTris = align4(4 * std::uint64_t(h.detailTriCount));
  const std::uint64_t bvNodes = align4(sizeof(dtBVNode) * std::uint64_t(h.bvNodeCount));
  if (header + verts + polys + links + details + detailVerts + detailTris + bvNodes != size) return false;

  const unsigned char* at = data + header;
  const auto* vertices = reinterpret_cast<const float*>(at);
  const auto* poly = reinterpret_cast<const dtPoly*>(at += verts);
  const auto* detail = reinterpret_cast<const dtPolyDetail*>(at += polys + links);
  const auto* detailVertices = reinterpret_cast<const float*>(at += details);
  const unsigned char* tris = at += detailVerts;
  const auto* nodes = reinterpret_cast<const dtBVNode*>(at += detailTris);

  if (!finite(vertices, 3 * h.vertCount) || !finite(detailVertices, 3 * h.detailVertCount)) return false;
  for (int i = 0; i < h.polyCount; ++i) {
    const dtPoly& p = poly[i];
    if (p.vertCount < 3 || p.vertCount > DT_VERTS_PER_POLYGON || p.getType() != DT_POLYTYPE_GROUND) return false;
    for (int v = 0; v < p.vertCount; ++v) {
      if (p.verts[v] >= h.vertCount) return false;
      const unsigned short n = p.neis[v];
      if (n != 0 && !(n & DT_EXT_LINK) && n > h.polyCount) return false;
    }
    const dtPolyDetail& d = detail[i];
    if (std::uint64_t(d.vertBase) + d.vertCount > std::uint64_t(h.detailVertCount) ||
        std::uint64_t(d.triBase) + d.triCount > std::uint64_t(h.detailTriCount))
      return false;
    // Detour's nearest point on a polygon walks the edges of its detail triangles marked as
    // the polygon's boundary, and reads through a null pointer when there is none.
    bool boundary = false;
    for (int t = 0; t < d.triCount; ++t) {
      const unsigned char* tri = tris + 4 * (std::size_t(d.triBase) + t);
      for (int k = 0; k < 3; ++k) {
        if (tri[k] >= p.vertCount + d.vertCount) return false;
        boundary = boundary || (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
      }
    }
    if (!boundary) return false;
  }
  // Bounding-volume tree: leaves name polygons, inner nodes skip forward within the tree.
  for (int i = 0; i < h.bvNodeCount; ++i) {
    const int link = nodes[i].i;
    if (link >= 0 ? link >= h.polyCount : -static_cast<long long>(link) > h.bvNodeCount - i) return false;
  }
  return true;
}

}  // namespace engine
