#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// onPress when a pointer goes down on it, onRelease when that press ends (lifted, slid off,
// or the button went away), then onClick if the pointer was lifted over it. The driving
// pedals listen to press and release; everything else to click.
class Button : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

 protected:
  void pressStarted() override { onPress.invoke(); }
  void pressEnded(bool clicked) override {
    onRelease.invoke();
    if (clicked) onClick.invoke();
  }
};

}  // namespace engine
