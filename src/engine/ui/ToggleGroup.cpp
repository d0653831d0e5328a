/*
 * Keeps the member list that makes toggles exclusive. Toggle::setGroup() joins and leaves through
 * add() and remove(), while Toggle::set() asks anyOtherOn() before switching off and calls
 * turnOffOthers() once its own state is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::anyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::add(Toggle& toggle) { toggles_.emplace_back(toggle); }

void ToggleGroup::remove(Toggle& toggle) {
  // Also sweeps out references whose toggle has died.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::anyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::turnOffOthers(Toggle& on, bool notify) {
  auto members = toggles_;  // turning one off notifies, and a handler may regroup
  // Each reference is tested just before use, since a handler called for an earlier member may
  // have destroyed this one.
  for (auto& t : members)
    if (t && t.get() != &on && t->isOn()) {
      t->isOn_ = false;
      t->updateGraphic();
      if (notify) t->onValueChanged.invoke(false);
    }
}

}  // namespace engine
