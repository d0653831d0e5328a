/*
 * Maps the points to pixels and strokes them as one line, clipped to the rect.
 */
#include "engine/ui/Polyline.h"

#include <imgui.h>

namespace engine {

void Polyline::draw(const UiPaint& paint, const Rect& screen) const {
  const Color c = drawColor(paint);
  if (points.size() < 2 || c.a <= 0) return;
  pixels_.clear();
  // Fractions count up from the bottom and pixels down from the top, so y = 1 lands on
  // screen.min.y.
  for (const Vec2 p : points)
    pixels_.push_back({screen.min.x + p.x * screen.width(), screen.max.y - p.y * screen.height()});
  paint.list.PushClipRect({screen.min.x, screen.min.y}, {screen.max.x, screen.max.y}, true);
  paint.list.AddPolyline(reinterpret_cast<const ImVec2*>(pixels_.data()), static_cast<int>(pixels_.size()), packColor(c),
                         ImDrawFlags_None, width * paint.scale);
  paint.list.PopClipRect();
}

}  // namespace engine
