#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
  Invalid,   // no path: an end is off the mesh, or there is no mesh
  Partial,   // the goal is unreachable; the path ends at the reachable point nearest to it
  Complete,  // the path reaches the goal (snapped onto the mesh)
};

// A planned route as straight-line corner points on the mesh, the start point first.
// An invalid path has no corners, and a path without corners is invalid.
class NavPath {
 public:
  NavPath() = default;
  NavPath(NavPathStatus status, std::vector<Vec3> corners);

  NavPathStatus status() const { return status_; }
  const std::vector<Vec3>& corners() const { return corners_; }
  bool empty() const { return corners_.empty(); }
  float length() const;
  // Length still to go for something at `position`: from the point of the path nearest to
  // it, along the path, to the last corner.
  float remainingFrom(Vec3 position) const;

  bool operator==(const NavPath&) const = default;

 private:
  NavPathStatus status_ = NavPathStatus::Invalid;
  std::vector<Vec3> corners_;
};

}  // namespace engine
