#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/nav/NavWarning.h"

namespace engine {

NavMeshCache::NavMeshCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path NavMeshCache::fileFor(std::uint64_t inputHash) const {
  char name[40];
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(inputHash));
  return directory_ / name;
}

std::shared_ptr<NavMesh> NavMeshCache::load(std::uint64_t inputHash) const {
  // A town's mesh is a few megabytes; anything far larger, or not a plain file, is not ours.
  constexpr std::uintmax_t kMaxBytes = 256u << 20;
  const std::filesystem::path file = fileFor(inputHash);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxBytes) {
    navWarning("ignoring unusable cache file " + file.string());
    return nullptr;
  }
  // C streams: a read error is a short count here, not an exception.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in.get()));
  auto mesh = NavMesh::deserialize(bytes);
  if (!mesh || mesh->sourceHash() != inputHash) {
    navWarning("ignoring damaged cache file " + fileFor(inputHash).string());
    return nullptr;
  }
  return mesh;
}

bool NavMeshCache::store(const NavMesh& mesh) const {
  const std::filesystem::path target = fileFor(mesh.sourceHash());
  // The process id keeps two running games from writing the same temporary file.
  std::filesystem::path temporary = target;
  temporary += ".tmp" + std::to_string(::getpid());
  std::error_code error;
  std::filesystem::create_directories(directory_, error);
  const std::vector<std::uint8_t> bytes = mesh.serialize();
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      navWarning("cannot write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    navWarning("cannot replace " + target.string());
    return false;
  }
  return true;
}

std::shared_ptr<NavMesh> NavMeshCache::loadOrBuild(const NavMeshBuildInput& input) const {
  const std::uint64_t hash = hashNavMeshInput(input);
  if (auto cached = load(hash)) return cached;
  auto built = NavMesh::build(input);
  if (built) store(*built);
  return built;
}

}  // namespace engine
