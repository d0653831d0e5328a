#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::set(bool on, bool notify) {
  ToggleGroup* g = group_.get();
  // the last toggle that is on in a group stays on unless the group allows none
  if (!on && isOn_ && g && !g->allowSwitchOff && !g->anyOtherOn(*this)) return;
  if (on == isOn_) return;
  isOn_ = on;
  updateGraphic();
  if (on && g) g->turnOffOthers(*this, notify);
  if (notify) onValueChanged.invoke(on);
}

void Toggle::setGraphic(Graphic* graphic) {
  graphic_.reset(graphic);
  updateGraphic();
}

void Toggle::setGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_.reset(group);
  if (!group) return;
  if (isOn_ && group->anyTogglesOn()) setIsOnWithoutNotify(false);
  group->add(*this);
}

void Toggle::onEnable() {
  Selectable::onEnable();
  updateGraphic();
}

void Toggle::updateGraphic() {
  if (Graphic* g = graphic_.get()) g->setEnabled(isOn_);
}

}  // namespace engine
