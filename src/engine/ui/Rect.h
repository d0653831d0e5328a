#pragma once
#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle. On screen: pixels from the window's top-left, y down.
struct Rect {
  Vec2 min{0.0f};
  Vec2 max{0.0f};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  // Half-open, so a point on an edge shared by two rects belongs to one of them only.
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
