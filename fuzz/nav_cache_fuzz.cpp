// Navigation-mesh cache files: any bytes, and a real cache file with bytes changed under a
// checksum made good again, never make the reader crash or hand Detour a bad tile.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CacheFileFuzz.h"
#include "RoadNetwork.h"
#include "engine/nav/NavMesh.h"

namespace {

// A small town's mesh as the cache writes it.
const std::vector<std::uint8_t>& goodFile() {
  static const std::vector<std::uint8_t> bytes = engine::NavMesh::build(fixtureTown().input)->serialize();
  return bytes;
}

void use(const std::vector<std::uint8_t>& file) {
  if (auto mesh = engine::NavMesh::deserialize(file)) {
    const auto points = fixtureRoadPoints();
    (void)mesh->findPath(points.front(), points.back());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCacheFile(data, size, goodFile(), use);
  return 0;
}
