/*
 * Bins ground points into square cells with a counting sort, then answers radius queries by
 * copying out whole cells. rebuild() settles the grid's extent first, because column() and row()
 * read it, and then counts, sums and places the indices. near() reads whatever the last rebuild()
 * left and returns candidates, so a caller that needs the true distance has to test it.
 */
#include "game/traffic/DriverGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

// A town is a few dozen cells across; points spread wider than this (a car thrown far out)
// share one cell, which is slow but still right.
constexpr long kMostCellsAcross = 1024;

// Clamping comes before the cast because converting an out-of-range float to an integer is
// undefined. Floor keeps cells equally wide across zero: -10 m falls in cell -1, 10 m in cell 0.
long cellCoordinate(float v) {
  constexpr float kReach = 1e7f;
  return std::isfinite(v) ? static_cast<long>(std::floor(std::clamp(v, -kReach, kReach) / DriverGrid::kCellMetres)) : 0;
}

}  // namespace

int DriverGrid::column(float x) const {
  return oneCell_ ? 0 : static_cast<int>(std::clamp(cellCoordinate(x) - minColumn_, -1L, long{columns_}));
}

int DriverGrid::row(float z) const {
  return oneCell_ ? 0 : static_cast<int>(std::clamp(cellCoordinate(z) - minRow_, -1L, long{rows_}));
}

void DriverGrid::rebuild(const std::vector<engine::Vec3>& points) {
  long minC = std::numeric_limits<long>::max(), minR = minC, maxC = std::numeric_limits<long>::min(), maxR = maxC;
  for (const engine::Vec3& p : points) {
    minC = std::min(minC, cellCoordinate(p.x)), maxC = std::max(maxC, cellCoordinate(p.x));
    minR = std::min(minR, cellCoordinate(p.z)), maxR = std::max(maxR, cellCoordinate(p.z));
  }
  // The empty test must come first: with no points the minima and maxima still hold their extreme
  // starting values, and subtracting them would overflow.
  oneCell_ = points.empty() || maxC - minC >= kMostCellsAcross || maxR - minR >= kMostCellsAcross;
  if (oneCell_) minC = maxC = minR = maxR = 0;
  minColumn_ = minC;
  minRow_ = minR;
  columns_ = static_cast<int>(maxC - minC + 1);
  rows_ = static_cast<int>(maxR - minR + 1);
  cellStart_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_) + 1, 0);
  cellOf_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    cellOf_[i] = row(points[i].z) * columns_ + column(points[i].x);
    // Counting one slot up lets the running sum below yield starts: cells holding 2, 0 and 3
    // points give 0, 2, 0, 3 and then 0, 2, 2, 5.
    ++cellStart_[static_cast<std::size_t>(cellOf_[i]) + 1];
  }
  for (std::size_t k = 1; k < cellStart_.size(); ++k) cellStart_[k] += cellStart_[k - 1];
  // Each point goes to the next free slot of its cell, so a cell's indices stay ascending.
  slot_.assign(cellStart_.begin(), cellStart_.end() - 1);
  indices_.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i)
    indices_[static_cast<std::size_t>(slot_[static_cast<std::size_t>(cellOf_[i])]++)] = static_cast<int>(i);
}

void DriverGrid::near(engine::Vec3 at, float radius, std::vector<int>& out) const {
  if (indices_.empty()) return;
  radius = std::isfinite(radius) ? std::max(radius, 0.0f) : std::numeric_limits<float>::max();
  const bool everywhere = !std::isfinite(at.x) || !std::isfinite(at.z);
  // A search wholly left of the grid gets -1 for both columns, so c0 is 0, c1 is -1 and the loop
  // is empty.
  const int c0 = everywhere ? 0 : std::max(column(at.x - radius), 0);
  const int c1 = everywhere ? columns_ - 1 : std::min(column(at.x + radius), columns_ - 1);
  const int r0 = everywhere ? 0 : std::max(row(at.z - radius), 0);
  const int r1 = everywhere ? rows_ - 1 : std::min(row(at.z + radius), rows_ - 1);
  const auto first = static_cast<std::ptrdiff_t>(out.size());
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const auto cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
      out.insert(out.end(), indices_.begin() + cellStart_[cell], indices_.begin() + cellStart_[cell + 1]);
    }
  // Indices ascend only within a cell, so the appended part is sorted; what the caller already had
  // in `out` keeps its place.
  std::sort(out.begin() + first, out.end());
}

}  // namespace game
