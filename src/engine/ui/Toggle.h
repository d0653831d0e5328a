#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off control flipped by a click. Its graphic (a check mark) is enabled while on.
// onValueChanged fires only when the state really changes.
class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on) { set(on, true); }
  void setIsOnWithoutNotify(bool on) { set(on, false); }

  void setGraphic(Graphic* graphic);
  // Joining a group with a toggle already on turns this one off.
  void setGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_.get(); }

  void onEnable() override;

 protected:
  void pressEnded(bool clicked) override {
    if (clicked) setIsOn(!isOn_);
  }

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void updateGraphic();

  bool isOn_ = true;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace engine
