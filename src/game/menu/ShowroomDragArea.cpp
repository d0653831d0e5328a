#include "game/menu/ShowroomDragArea.h"

namespace game {

void ShowroomDragArea::pointerDown(engine::Vec2 pixels) {
  lastPixels_ = pixels;
  beginPress();
  if (orbit) orbit->pointerPressed(pixels);
}

bool ShowroomDragArea::pointerDrag(engine::Vec2 pixels, bool) {
  // A held pointer that has not moved is no drag.
  if (pixels != lastPixels_ && orbit) orbit->pointerDragged();
  lastPixels_ = pixels;
  return true;
}

void ShowroomDragArea::pointerUp(engine::Vec2 pixels, bool) {
  lastPixels_ = pixels;
  endPress(false);
}

void ShowroomDragArea::pressEnded(bool) {
  if (orbit) orbit->pointerReleased(lastPixels_);
}

}  // namespace game
