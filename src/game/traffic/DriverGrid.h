#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Points on the ground (the drivers' positions) binned into square cells, so that a driver
// looks only at those that can be near it rather than at every driver in town. Rebuilt as a
// whole; keeps its storage from one rebuild to the next.
class DriverGrid {
 public:
  static constexpr float kCellMetres = 48.0f;

  // Bins `points` (x and z); point i keeps index i.
  void rebuild(const std::vector<engine::Vec3>& points);
  // Appends to `out`, in ascending order, the index of every point within `radius` metres of
  // `at` on the ground, with some farther ones beside them (those of the same cells).
  void near(engine::Vec3 at, float radius, std::vector<int>& out) const;

 private:
  int column(float x) const;
  int row(float z) const;

  // Column and row of a coordinate, -1 or columns_/rows_ past the grid's edges.
  long minColumn_ = 0, minRow_ = 0;
  int columns_ = 1, rows_ = 1;
  bool oneCell_ = true;  // every point in one cell: none, or spread too wide for a grid
  std::vector<int> cellStart_;  // by cell, where its indices start in `indices_`; one more at the end
  std::vector<int> indices_;    // by cell, ascending within a cell
  std::vector<int> cellOf_;     // by point
  std::vector<int> slot_;       // by cell, while rebuilding
};

}  // namespace game
