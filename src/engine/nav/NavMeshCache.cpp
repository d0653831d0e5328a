/*
 * Looks up a mesh on disk by the hash of its input and falls back to building and saving it. The
 * hash names the file and is also compared with the one stored inside. Problems with the cache
 * cost a warning and a rebuild, never the mesh itself.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/CacheFile.h"
#include "engine/nav/NavWarning.h"

namespace engine {

NavMeshCache::NavMeshCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path NavMeshCache::fileFor(std::uint64_t inputHash) const {
  char name[40];
  // Zero-padded to 16 hex digits, so a hash of 255 gives navmesh-00000000000000ff.bin.
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(inputHash));
  return directory_ / name;
}

std::shared_ptr<NavMesh> NavMeshCache::load(std::uint64_t inputHash) const {
  // A town's mesh is a few megabytes; anything far larger, or not a plain file, is not ours.
  constexpr std::uintmax_t kMaxBytes = 256u << 20;
  const std::filesystem::path file = fileFor(inputHash);
  std::vector<std::uint8_t> bytes;
  switch (readCacheFile(file, kMaxBytes, bytes)) {
    case CacheRead::Missing: return nullptr;
    case CacheRead::Unusable: navWarning("ignoring unusable cache file " + file.string()); return nullptr;
    case CacheRead::Ok: break;
  }
  auto mesh = NavMesh::deserialize(bytes);
  // Comparing hashes catches an intact file that was renamed or copied from another input's mesh.
  if (!mesh || mesh->sourceHash() != inputHash) {
    navWarning("ignoring damaged cache file " + file.string());
    return nullptr;
  }
  return mesh;
}

bool NavMeshCache::store(const NavMesh& mesh) const {
  const std::string error = writeCacheFile(fileFor(mesh.sourceHash()), mesh.serialize());
  if (!error.empty()) navWarning(error);
  return error.empty();
}

std::shared_ptr<NavMesh> NavMeshCache::loadOrBuild(const NavMeshBuildInput& input) const {
  const std::uint64_t hash = hashNavMeshInput(input);
  if (auto cached = load(hash)) return cached;
  auto built = NavMesh::build(input);
  // A failed build is not recorded, so the next call tries again.
  if (built) store(*built);
  return built;
}

}  // namespace engine
