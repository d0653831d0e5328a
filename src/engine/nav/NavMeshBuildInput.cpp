/*
 * Brings build settings into a usable range and fingerprints the input for the cache. The two are
 * independent: the hash covers the settings exactly as given, so two inputs that clamp to the same
 * values still hash differently.
 */
#include "engine/nav/NavMeshBuildInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fnv1a.h"

namespace engine {

namespace {

// The finite test comes first because std::clamp passes NaN through. An infinity takes the
// fallback too, not the nearest bound.
float clampOr(float value, float lo, float hi, float fallback) {
  return std::clamp(std::isfinite(value) ? value : fallback, lo, hi);
}

}  // namespace

NavMeshSettings sanitized(const NavMeshSettings& s) {
  const NavMeshSettings d;
  NavMeshSettings out;
  // Must be settled before the radius and tile limits derived from it. At 5 m cells a tile is at
  // least 80 m, so even the 64 m default is raised to 80.
  out.cellSize = clampOr(s.cellSize, 0.05f, 5.0f, d.cellSize);
  out.cellHeight = clampOr(s.cellHeight, 0.02f, 5.0f, d.cellHeight);
  // Recast erodes with an 8-bit distance: at most 127 cells.
  out.agentRadius = clampOr(s.agentRadius, 0.0f, out.cellSize * 125.0f, d.agentRadius);
  out.agentHeight = clampOr(s.agentHeight, 0.1f, 100.0f, d.agentHeight);
  out.agentMaxClimb = clampOr(s.agentMaxClimb, 0.0f, 50.0f, d.agentMaxClimb);
  out.agentMaxSlope = clampOr(s.agentMaxSlope, 0.0f, 89.0f, d.agentMaxSlope);
  // A tile holds at least 16 and at most 1024 cells a side.
  out.tileSize = clampOr(s.tileSize, out.cellSize * 16.0f, out.cellSize * 1024.0f, d.tileSize);
  return out;
}

std::uint64_t hashNavMeshInput(const NavMeshBuildInput& input) {
  // Vertices are hashed as raw bytes, so padding inside Vec3 would bring in indeterminate values.
  static_assert(sizeof(Vec3) == 3 * sizeof(float));
  std::uint64_t h = fnv1a::kOffsetBasis;
  const std::uint64_t counts[2] = {input.vertices.size(), input.indices.size()};
  h = fnv1a::append(h, counts, sizeof counts);
  h = fnv1a::append(h, input.vertices.data(), input.vertices.size() * sizeof(Vec3));
  h = fnv1a::append(h, input.indices.data(), input.indices.size() * sizeof(int));
  const NavMeshSettings& s = input.settings;
  const float settings[] = {s.cellSize,      s.cellHeight,    s.agentRadius, s.agentHeight,
                            s.agentMaxClimb, s.agentMaxSlope, s.tileSize};
  return fnv1a::append(h, settings, sizeof settings);
}

}  // namespace engine
