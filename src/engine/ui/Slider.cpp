/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle. Pointer
 * positions become a fraction of the rect, then a value that passes through constrain and set;
 * visuals are updated before listeners are told.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiLayout.h"

namespace engine {

float Slider::constrain(float v) const {
  v = std::clamp(v, min_, max_);
  if (!wholeNumbers_) return v;
  float low = std::ceil(min_), high = std::floor(max_);
  // Clamping again after rounding matters for fractional limits: in 0.5 to 3.5, 3.5 rounds to 4
  // and is brought back to 3.
  return low <= high ? std::clamp(std::round(v), low, high) : v;  // no whole number in range
}

void Slider::set(float v, bool notify) {
  if (std::isnan(v)) return;
  float next = constrain(v);
  // Compared after constraining, so with whole numbers on, a drag from 2.1 to 2.3 notifies nobody.
  if (next == value_) return;
  value_ = next;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::setNormalizedValue(float t) {
  if (!std::isnan(t)) setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::setRange(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return;
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  float kept = value_;
  value_ = constrain(kept);
  // Needed even if the value stays: 5 sits at 0.5 in 0 to 10 but at 0.25 in 0 to 20.
  updateVisuals();
  if (value_ != kept) onValueChanged.invoke(value_);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  // Setting the same range again rounds the current value, and notifies if that changed it.
  setRange(min_, max_);
}

void Slider::setFillRect(RectTransform* fill) {
  fill_.reset(fill);
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* handle) {
  handle_.reset(handle);
  updateVisuals();
}

void Slider::pointerDown(Vec2 pixels) {
  // Press handlers run before the value jumps to the pointer.
  beginPress();
  followPointer(pixels);
}

bool Slider::pointerDrag(Vec2 pixels, bool) {
  followPointer(pixels);
  // The press goes on outside the rect, where the value stays clamped at an end.
  return true;
}

void Slider::followPointer(Vec2 pixels) {
  Rect r = screenRectOf(object());
  // A rect without length along the slider would divide by zero.
  if (horizontal ? r.width() <= 0 : r.height() <= 0) return;
  // Pixels grow downwards, so a vertical slider measures from the bottom edge.
  setNormalizedValue(horizontal ? (pixels.x - r.min.x) / r.width() : (r.max.y - pixels.y) / r.height());
}

void Slider::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    // Anchors are fractions of the parent's rect, so the fill and handle follow later size changes
    // without another update.
    fill->anchorMin = {0, 0};
    fill->anchorMax = horizontal ? Vec2(t, 1) : Vec2(1, t);
  }
  if (RectTransform* handle = handle_.get()) {
    handle->anchorMin = horizontal ? Vec2(t, 0) : Vec2(0, t);
    handle->anchorMax = horizontal ? Vec2(t, 1) : Vec2(1, t);
  }
}

}  // namespace engine
