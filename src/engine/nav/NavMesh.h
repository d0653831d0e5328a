#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshBuildInput.h"
#include "engine/nav/NavPath.h"

namespace engine {

// A navigation mesh over the drivable surface, with its path query. Queries are for one
// thread at a time (the main thread); the same mesh gives the same paths every run.
class NavMesh {
 public:
  // How far a start or goal may lie from the mesh and still be snapped onto it.
  static constexpr float kSnapHorizontal = 10.0f;
  static constexpr float kSnapVertical = 5.0f;

  // Builds tile by tile. Null when the input has no walkable surface or the build fails.
  static std::shared_ptr<NavMesh> build(const NavMeshBuildInput& input);
  // Null unless the bytes are exactly what serialize() wrote (magic, version, sizes and
  // checksum are all checked before anything is handed to the mesh).
  static std::shared_ptr<NavMesh> deserialize(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> serialize() const;

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // hashNavMeshInput of the input this mesh was built from.
  std::uint64_t sourceHash() const;
  int tileCount() const;
  int polygonCount() const;

  // Corner points from `from` to `to`; each end is snapped onto the mesh within the snap
  // distances, else the path is invalid.
  NavPath findPath(Vec3 from, Vec3 to) const;
  // The mesh point nearest to `point` within the snap distances.
  std::optional<Vec3> nearestPoint(Vec3 point) const;
  // The mesh point nearest to `point` no farther than `maxDistance` from it.
  std::optional<Vec3> samplePosition(Vec3 point, float maxDistance) const;

  // Detour's side, known to the nav module only; meshes come from build() or deserialize().
  struct Impl;
  explicit NavMesh(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
