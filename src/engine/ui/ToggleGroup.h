#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; unless switching off is allowed, a click on the one that
// is on keeps it on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool anyTogglesOn() const;

 private:
  friend class Toggle;
  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  bool anyOtherOn(const Toggle& toggle) const;
  void turnOffOthers(Toggle& on, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
