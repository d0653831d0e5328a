/*
 * Paints a background, either the texture or a filled shape, and then the icon over it.
 */
#include "engine/ui/Image.h"

#include <imgui.h>

#include <algorithm>

namespace engine {

void Image::draw(const UiPaint& paint, const Rect& screen) const {
  Color c = drawColor(paint);
  float radius = cornerRadius * paint.scale;
  if (texture && texture->uiTextureId) {
    paint.list.AddImageRounded(texture->uiTextureId, {screen.min.x, screen.min.y}, {screen.max.x, screen.max.y},
                               {textureMin.x, textureMax.y}, {textureMax.x, textureMin.y}, packColor(c), radius);
  } else if (c.a > 0) {
    Polygon shape = fillShape(screen, radius, fillMethod, fillAmount, fillReversed);
    paint.list.AddConvexPolyFilled(reinterpret_cast<const ImVec2*>(shape.data()), static_cast<int>(shape.size()),
                                   packColor(c));
  }
  // The icon takes the control's tint and the paint's opacity but not `color`, so it shows without
  // a background. In a 100 x 60 pixel rect the default size gives a radius of 18.
  if (icon != Icon::None) {
    float r = std::min(screen.width(), screen.height()) * 0.5f * iconSize;
    drawIcon(paint.list, icon, screen.center(), r, iconAngle, faded(multiply(iconColor, tint()), paint));
  }
}

}  // namespace engine
