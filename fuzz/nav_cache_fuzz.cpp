// Navigation-mesh cache files: any bytes, and a real cache file with bytes changed under a
// checksum made good again, never make the reader crash or hand Detour a bad tile.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "RoadNetwork.h"
#include "engine/nav/Fnv1a.h"
#include "engine/nav/NavMesh.h"

namespace {

// A small town's mesh as the cache writes it.
const std::vector<std::uint8_t>& goodFile() {
  static const std::vector<std::uint8_t> bytes = engine::NavMesh::build(fixtureTown().input)->serialize();
  return bytes;
}

void resign(std::vector<std::uint8_t>& file) {
  if (file.size() < sizeof(std::uint64_t)) return;
  const std::size_t body = file.size() - sizeof(std::uint64_t);
  const std::uint64_t sum = engine::fnv1a::append(engine::fnv1a::kOffsetBasis, file.data(), body);
  std::memcpy(file.data() + body, &sum, sizeof sum);
}

void use(const std::vector<std::uint8_t>& file) {
  if (auto mesh = engine::NavMesh::deserialize(file)) {
    const auto points = fixtureRoadPoints();
    (void)mesh->findPath(points.front(), points.back());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The bytes as a whole file.
  std::vector<std::uint8_t> raw(data, data + size);
  use(raw);
  resign(raw);
  use(raw);
  // The bytes as changes to a good file: pairs of (where, value), the last eight bytes as a
  // new length when there are enough of them.
  std::vector<std::uint8_t> file = goodFile();
  for (std::size_t i = 0; i + 4 < size; i += 5) {
    std::uint32_t at = 0;
    std::memcpy(&at, data + i, sizeof at);
    if (!file.empty()) file[at % file.size()] = data[i + 4];
  }
  if (size % 5 == 1 && !file.empty()) file.resize(data[size - 1] * file.size() / 255);
  resign(file);
  use(file);
  return 0;
}
