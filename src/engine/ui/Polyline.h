#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

// A line through points given as fractions of its rect from the bottom-left corner (the
// minimap's route), cut off at the rect's edges.
class Polyline : public Graphic {
 public:
  std::vector<Vec2> points;
  float width = 4;  // reference units

  void draw(const UiPaint& paint, const Rect& screen) const override;

 private:
  mutable std::vector<Vec2> pixels_;  // the points on screen, kept between frames
};

}  // namespace engine
