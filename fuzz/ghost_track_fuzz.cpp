// Ghost track files: any bytes, and a real track with bytes changed under a checksum made good
// again, never make the reader crash or hand the ghost a pose it cannot drive to or a car index
// below 0.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CacheFileFuzz.h"
#include "game/ghost/GhostTrack.h"

namespace {

const std::vector<std::uint8_t>& goodFile() {
  static const std::vector<std::uint8_t> bytes = [] {
    game::GhostTrack t;
    t.runSeconds = 4.0f;
    for (int i = 0; i < 41; ++i) t.add({{0.5f * i, 0, 2.0f * i}, 3.0f * i});
    return game::encodeGhostTrack(t);
  }();
  return bytes;
}

bool finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void use(const std::vector<std::uint8_t>& file) {
  std::string why;
  const auto track = game::decodeGhostTrack(file, why);
  if (!track) {
    if (why.empty()) std::abort();
    return;
  }
  if (track->samples.size() < 2 || track->samples.size() > game::GhostTrack::kMostSamples) std::abort();
  if (!(track->runSeconds > 0) || track->car < 0) std::abort();
  for (float s : {-1.0f, 0.0f, 0.37f, track->duration(), track->duration() + 5})
    if (!finite(track->at(s).position) || !std::isfinite(track->at(s).yaw)) std::abort();
  const auto match = track->nearest({1, 2, 3}, -1, track->duration() + 1);
  if (!match || !std::isfinite(match->seconds) || !std::isfinite(match->distance)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCacheFile(data, size, goodFile(), use);
  return 0;
}
