#pragma once
#include <algorithm>

#include "engine/core/Math.h"

namespace content {

// An axis-aligned rectangle on the ground: x is world X, y is world Z.
struct Rect {
  engine::Vec2 min{0.0f};
  engine::Vec2 max{0.0f};

  static Rect around(engine::Vec2 centre, engine::Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }
  engine::Vec2 centre() const { return (min + max) * 0.5f; }
  engine::Vec2 size() const { return max - min; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(engine::Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Touching edges do not count: terraced buildings share a wall.
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect expanded(float margin) const {
    return {min - engine::Vec2(margin), max + engine::Vec2(margin)};
  }
  // Distance from a point to the rectangle (0 inside).
  float distanceTo(engine::Vec2 p) const {
    const engine::Vec2 d = glm::max(glm::max(min - p, p - max), engine::Vec2(0.0f));
    return glm::length(d);
  }
  Rect merged(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
};

inline engine::Vec2 flat(engine::Vec3 p) { return {p.x, p.z}; }
inline engine::Vec3 lift(engine::Vec2 p, float y = 0.0f) { return {p.x, y, p.y}; }

}  // namespace content
