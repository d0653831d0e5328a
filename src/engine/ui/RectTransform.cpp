/*
 * Resolves a UI object's anchors, pivot and scale against its parent's frame; layoutIn takes one
 * step down the tree, and its result serves as the parent for the next.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiLayout.h"

namespace engine {

Rect LayoutFrame::inCanvas() const {
  Vec2 a = offset + scale * rect.min;
  Vec2 b = offset + scale * rect.max;
  return {glm::min(a, b), glm::max(a, b)};
}

LayoutFrame RectTransform::layoutIn(const LayoutFrame& parent) const {
  Vec2 parentSize = parent.rect.size();
  Vec2 anchorLow = parent.rect.min + anchorMin * parentSize;
  Vec2 anchorHigh = parent.rect.min + anchorMax * parentSize;
  Vec2 size = (anchorHigh - anchorLow) + sizeDelta;
  Vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
  Vec2 scale{transform().localScale().x, transform().localScale().y};

  LayoutFrame frame;
  frame.rect = {pivotPoint - size * pivot, pivotPoint + size * (Vec2(1.0f) - pivot)};
  frame.scale = parent.scale * scale;
  // Chosen so that the pivot lands where the parent alone would put it. With an unscaled parent, a
  // pivot at 100 and a scale of 0.5, the offset is 50, and 50 + 0.5 * 100 is 100 again.
  frame.offset = parent.offset + parent.scale * pivotPoint * (Vec2(1.0f) - scale);
  return frame;
}

Rect RectTransform::screenRect() const { return screenRectOf(object()); }

}  // namespace engine
