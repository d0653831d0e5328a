#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/nav/NavMesh.h"

namespace engine {

// Keeps built meshes on disk as navmesh-<hash>.bin in one directory, so a scene whose road
// geometry has not changed loads its mesh instead of building it again.
class NavMeshCache {
 public:
  explicit NavMeshCache(std::filesystem::path directory);

  std::filesystem::path fileFor(std::uint64_t inputHash) const;
  // The cached mesh for this input hash; null when the file is missing, damaged, or holds
  // the mesh of other input.
  std::shared_ptr<NavMesh> load(std::uint64_t inputHash) const;
  // Writes a temporary file and renames it over the cache file, so a reader never sees a
  // half-written one. False (with a warning) when the directory cannot be written.
  bool store(const NavMesh& mesh) const;
  // load(), else build and store. The built mesh is returned even if storing fails.
  std::shared_ptr<NavMesh> loadOrBuild(const NavMeshBuildInput& input) const;

 private:
  std::filesystem::path directory_;
};

}  // namespace engine
