#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPaint.h"

namespace engine {

// Something a canvas draws in its object's rect; an object shows one graphic, its first live
// one, so an icon on a button goes on a child. A raycast target takes the pointers that land on
// its rect (and so blocks what lies below); others let them through.
class Graphic : public Component {
 public:
  Color color;
  bool raycastTarget = true;

  // A multiplier on top of `color` owned by controls (pressed or disabled look), so the colour a
  // scene sets is never overwritten by a button's state.
  Color tint() const { return tint_; }
  void setTint(Color tint) { tint_ = tint; }
  Color drawColor() const { return multiply(color, tint_); }
  // The colour drawn at the paint's opacity.
  Color drawColor(const UiPaint& paint) const { return faded(drawColor(), paint); }
  static Color faded(Color c, const UiPaint& paint) { return multiply(c, {1, 1, 1, paint.alpha}); }

  virtual void draw(const UiPaint& paint, const Rect& screen) const = 0;

 private:
  Color tint_;
};

}  // namespace engine
