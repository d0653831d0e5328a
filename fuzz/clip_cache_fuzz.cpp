// Sound cache files: any bytes, and a real cache file with bytes changed under a checksum made
// good again, never make the reader crash or hand the mixer a sample it cannot play.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "CacheFileFuzz.h"
#include "engine/audio/ClipCache.h"

namespace {

constexpr std::uint64_t kRecipe = 0x5eed;
constexpr const char* kName = "click";

// A short clip as the cache writes it.
const std::vector<std::uint8_t>& goodFile() {
  static const std::vector<std::uint8_t> bytes = [] {
    std::vector<float> samples(2 * 300);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(0.05f * float(i)) * 0.8f;
    return engine::serializeClip(engine::AudioClip(kName, 2, std::move(samples)), kRecipe);
  }();
  return bytes;
}

void use(const std::vector<std::uint8_t>& file) {
  const engine::ClipPtr clip = engine::deserializeClip(file, kName, kRecipe);
  if (!clip) return;
  if (clip->name() != kName || clip->samples().size() != std::size_t(clip->frames()) * clip->channels()) std::abort();
  for (float s : clip->samples())
    if (!(std::abs(s) <= 1.0f)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzCacheFile(data, size, goodFile(), use);
  return 0;
}
