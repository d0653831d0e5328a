#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between min and max, set by pressing or dragging along the slider's own rect (left
// to right, or bottom to top when not horizontal). The fill rect's anchors span the value and
// the handle rect's anchors sit at it. onValueChanged fires only when the value really
// changes, however it was set, except through setValueWithoutNotify.
class Slider : public Selectable {
 public:
  bool horizontal = true;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range and rounded when whole numbers are on; NaN is ignored.
  void setValue(float value) { set(value, true); }
  void setValueWithoutNotify(float value) { set(value, false); }
  float normalizedValue() const;
  void setNormalizedValue(float t);

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A range given backwards is swapped. The value is kept inside the new range (notifying).
  void setRange(float min, float max);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);

  void setFillRect(RectTransform* fill);
  void setHandleRect(RectTransform* handle);

  bool navigable() const override { return false; }
  void pointerDown(Vec2 pixels) override;
  bool pointerDrag(Vec2 pixels, bool inside) override;
  void pointerUp(Vec2 pixels, bool inside) override { endPress(false); }

  void onEnable() override;

 private:
  void set(float value, bool notify);
  float constrain(float value) const;
  void followPointer(Vec2 pixels);
  void updateVisuals();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
};

}  // namespace engine
