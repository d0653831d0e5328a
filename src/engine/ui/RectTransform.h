#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// Where a UI object lies: its rect in its parent's local reference units, and how those units
// map onto the canvas (offset + scale * p), which carries the scales of the object and of its
// parents, each applied about its own pivot.
struct LayoutFrame {
  Rect rect;
  Vec2 scale{1.0f};
  Vec2 offset{0.0f};

  // The rect in canvas units, min below max even for negative sizes or scales.
  Rect inCanvas() const;
};

// Placement of a UI object inside its parent's rect, in the canvas' reference units with the
// origin at the bottom-left and y up. The anchors are fractions of the parent's rect: equal
// anchors pin a point, apart they stretch; sizeDelta is the size beyond the anchors' span and
// anchoredPosition the pivot's offset from the anchor point. The object's local scale (x, y)
// scales it and its children about the pivot; rotation is ignored. Objects without a
// RectTransform fill their parent.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0.0f};
  Vec2 sizeDelta{100.0f};

  LayoutFrame layoutIn(const LayoutFrame& parent) const;
  // In pixels from the window's top-left; empty when the object is under no canvas.
  Rect screenRect() const;
};

}  // namespace engine
