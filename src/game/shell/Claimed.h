#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The one live implementation of an interface that code below calls up through: the component
// that implements it claims it (at creation, or whenever it becomes the current one), so the
// callers need no header of its own; once that component is gone the interface reads as absent.
template <class Interface>
class Claimed {
 public:
  template <class Implementation>
  static void claim(Implementation& component) {
    holder_ = static_cast<engine::Component*>(&component);
  }
  static Interface* current() { return dynamic_cast<Interface*>(holder_.get()); }

 private:
  static inline engine::Ref<engine::Component> holder_;
};

}  // namespace game
