#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// A label in DejaVu Sans, wrapped at its rect's width and aligned inside the rect. An outline
// keeps it readable over the 3D view. Unlike images, texts let pointers through by default so
// a label never steals a tap from the button under it.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;  // reference units
  bool bold = false;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // reference units

  void draw(const UiPaint& paint, const Rect& screen) const override;
};

}  // namespace engine
