#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Base of the controls. It takes pointer presses routed by the UiModule while it is active,
// enabled and interactable, and tints its target graphic (the Image on its own object unless
// another is set) while pressed or not interactable.
//
// A press starts on the control, ends with a click when the pointer lifts over it, and ends
// without one when the pointer slides off it, when the control goes away or stops being
// interactable, or when the object is deactivated.
class Selectable : public Component {
 public:
  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  // Not interactable ends a press at once.
  void setInteractable(bool interactable);
  // Active, enabled, interactable, and not in a scene that a load is about to replace (once a
  // load is asked for, no control of the scene being left acts; the persistent scene's do).
  bool canReceive() const { return isActiveAndEnabled() && interactable_ && !inSceneBeingLeft(); }
  bool isPressed() const { return pressed_; }
  bool inSceneBeingLeft() const;

  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* graphic);

  // Gamepad focus moves between controls that take it.
  virtual bool navigable() const { return true; }

  // --- the pointer protocol, driven by the UiModule for a control that can receive ---
  virtual void pointerDown(Vec2 pixels);
  // Returns false when the press ended here.
  virtual bool pointerDrag(Vec2 pixels, bool inside);
  virtual void pointerUp(Vec2 pixels, bool inside);
  // The press ends without a click.
  void pointerCancel();
  // Gamepad A or Return on the focused control: a whole tap at once.
  void submit();

  void onEnable() override { refreshTint(); }
  void onDisable() override;

 protected:
  virtual void pressStarted() {}
  virtual void pressEnded(bool clicked) {}
  void beginPress();
  void endPress(bool clicked);

 private:
  void refreshTint();

  bool interactable_ = true;
  bool pressed_ = false;
  Ref<Graphic> target_;
};

}  // namespace engine
