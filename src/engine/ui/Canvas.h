#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a piece of UI. Its object's subtree is laid out in reference units (1920 x 1080
// by default) and scaled to the window: the scale blends between matching the window's width
// (0) and its height (1) geometrically, so a 1280 x 720 window shows the same layout at 2/3.
// Canvases draw in ascending sort order and take pointers in descending order; of two with the
// same sort order the one enabled later is above. A canvas always covers the whole window; a
// canvas nested in another one is a canvas of its own.
class Canvas : public Component {
 public:
  // How the reference frame meets the window: blended by `matchWidthOrHeight`, or expanded (the
  // whole reference frame fits the window, which adds room across a wide window and up a tall
  // one, so nothing laid out for 16:9 crowds together in a narrower one).
  enum class ScreenMatch { WidthOrHeight, Expand };

  int sortOrder = 0;
  Vec2 referenceResolution{1920, 1080};
  ScreenMatch screenMatch = ScreenMatch::WidthOrHeight;
  float matchWidthOrHeight = 1;

  // Pixels per reference unit.
  float scaleFactor() const;
  // The window in pixels (at least 1 x 1).
  Vec2 screenSize() const;
  // The canvas in reference units.
  Vec2 size() const { return screenSize() / scaleFactor(); }
  // A rect in reference units (origin bottom-left, y up) to screen pixels (y down).
  Rect toScreen(const Rect& units) const;
  // Enabled, active and carrying an enabled GraphicRaycaster.
  bool receivesInput() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
