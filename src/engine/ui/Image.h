#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Icon.h"
#include "engine/ui/ImageGeometry.h"

namespace engine {

// A filled (optionally rounded, optionally partly filled) rect, a render texture (the minimap)
// and/or an icon. A fully transparent colour draws no background, so an icon can stand alone.
class Image : public Graphic {
 public:
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;
  bool fillReversed = false;
  // In reference units; half the shorter side makes a pill or a circle.
  float cornerRadius = 0;

  Icon icon = Icon::None;
  Color iconColor;
  float iconAngle = 0;   // degrees, counter-clockwise
  float iconSize = 0.6f;  // of the shorter side

  // Drawn tinted by the colour, rounded but never partly filled, with the bottom-up rows of a
  // GL render target. Shows the plain colour until the backend has made the texture.
  std::shared_ptr<RenderTexture> texture;
  // The part of the texture shown, as fractions of it from its bottom-left corner (beyond
  // 0..1 its edge pixels stretch on).
  Vec2 textureMin{0.0f}, textureMax{1.0f};

  void draw(const UiPaint& paint, const Rect& screen) const override;
};

}  // namespace engine
