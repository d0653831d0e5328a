#pragma once
#include <cstdint>
#include <random>

namespace content {

// The standard fixes mt19937's output but not its distributions' results, so the town maps
// raw draws to numbers itself: one seed gives one town on every compiler.
inline float unitFloat(std::mt19937& rng) { return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f); }

class CityRandom {
 public:
  explicit CityRandom(std::uint32_t seed) : rng_(seed) {}

  float unit() { return unitFloat(rng_); }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
  // An index in [0, count); 0 when count is not positive.
  int below(int count) {
    return count > 0 ? static_cast<int>(rng_() % static_cast<std::uint32_t>(count)) : 0;
  }
  bool chance(float p) { return unit() < p; }

 private:
  std::mt19937 rng_;
};

}  // namespace content
