#pragma once
#include <random>

namespace game {

// mt19937's raw output is fixed by the standard but its distributions are not; the traffic
// maps draws itself so that one seed drives the same way on every compiler.
inline float unitDraw(std::mt19937& rng) { return static_cast<float>(rng() >> 8) * (1.0f / 16777216.0f); }

}  // namespace game
