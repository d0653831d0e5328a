#include <cmath>
#include <cstring>

#include "engine/core/Bytes.h"
#include "engine/core/Fnv1a.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshImpl.h"
#include "engine/nav/NavTileCheck.h"

// Layout (native byte order; the cache lives on the machine that wrote it):
//   magic "PCNM", format version, source hash, Detour mesh parameters, tile count,
//   byte size of the tile section, then each tile as (size, bytes), then an FNV-1a
//   checksum of everything before it.

namespace engine {

namespace {

constexpr char kMagic[4] = {'P', 'C', 'N', 'M'};
// Bump when the layout or the way tiles are built changes: older files then rebuild.
constexpr std::uint32_t kFormatVersion = 1;

}  // namespace

std::vector<std::uint8_t> NavMesh::serialize() const {
  const dtNavMesh& mesh = *impl_->mesh;
  std::vector<const dtMeshTile*> tiles;
  std::uint64_t tileBytes = 0;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    if (!tile->header || !tile->data) continue;
    tiles.push_back(tile);
    tileBytes += sizeof(std::uint32_t) + static_cast<std::uint64_t>(tile->dataSize);
  }
  ByteWriter w;
  w.putBytes(kMagic, sizeof kMagic);
  w.put(kFormatVersion);
  w.put(impl_->sourceHash);
  w.put(*mesh.getParams());
  w.put(static_cast<std::uint32_t>(tiles.size()));
  w.put(tileBytes);
  for (const dtMeshTile* tile : tiles) {
    w.put(static_cast<std::uint32_t>(tile->dataSize));
    w.putBytes(tile->data, static_cast<std::size_t>(tile->dataSize));
  }
  w.put(fnv1a::append(fnv1a::kOffsetBasis, w.bytes.data(), w.bytes.size()));
  return std::move(w.bytes);
}

std::shared_ptr<NavMesh> NavMesh::deserialize(std::span<const std::uint8_t> bytes) {
  std::uint64_t checksum = 0;
  if (bytes.size() < sizeof checksum) return nullptr;
  const auto body = bytes.first(bytes.size() - sizeof checksum);
  std::memcpy(&checksum, bytes.data() + body.size(), sizeof checksum);

  ByteReader r(body);
  char magic[4];
  std::uint32_t version = 0, tileCount = 0;
  std::uint64_t sourceHash = 0, tileBytes = 0;
  dtNavMeshParams params;
  if (!r.getBytes(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0) return nullptr;
  if (!r.get(version) || version != kFormatVersion) return nullptr;
  if (!r.get(sourceHash) || !r.get(params) || !r.get(tileCount) || !r.get(tileBytes)) return nullptr;
  if (tileBytes != r.remaining() || !plausibleMeshParams(params, tileCount)) return nullptr;
  if (checksum != fnv1a::append(fnv1a::kOffsetBasis, body.data(), body.size())) return nullptr;

  std::vector<TileData> tiles(tileCount);
  for (TileData& tile : tiles) {
    std::uint32_t size = 0;
    if (!r.get(size) || size < sizeof(dtMeshHeader) || size > r.remaining()) return nullptr;
    tile.bytes.reset(static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    if (!tile.bytes || !r.getBytes(tile.bytes.get(), size) || !soundTile(tile.bytes.get(), size, params)) return nullptr;
    tile.size = static_cast<int>(size);
  }
  if (r.remaining() != 0) return nullptr;
  auto impl = Impl::assemble(params, std::move(tiles), sourceHash);
  return impl ? std::make_shared<NavMesh>(std::move(impl)) : nullptr;
}

}  // namespace engine
