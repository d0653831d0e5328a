/*
 * Turns pointer and submit calls into presses and keeps the target graphic's tint in step with
 * them. Presses go through beginPress and endPress, which change the state and the tint first and
 * call the subclass's hook last.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace engine {

bool Selectable::inSceneBeingLeft() const {
  SceneManager& scenes = engine().scenes();
  return scenes.loadPending() && &object().scene() != &scenes.persistentScene();
}

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) pointerCancel();
  refreshTint();
}

Graphic* Selectable::targetGraphic() const { return target_ ? target_.get() : object().getComponent<Image>(); }

void Selectable::setTargetGraphic(Graphic* graphic) {
  // The old graphic would otherwise keep its pressed or disabled tint, as this control no longer
  // updates it.
  if (Graphic* old = targetGraphic(); old && old != graphic) old->setTint({});
  target_.reset(graphic);
  refreshTint();
}

void Selectable::pointerDown(Vec2) { beginPress(); }

bool Selectable::pointerDrag(Vec2, bool inside) {
  if (!inside) endPress(false);
  return inside;
}

void Selectable::pointerUp(Vec2, bool inside) { endPress(inside); }

void Selectable::pointerCancel() {
  if (pressed_) endPress(false);
}

void Selectable::submit() {
  if (!canReceive() || pressed_) return;
  beginPress();
  if (pressed_) endPress(true);  // unless a press handler already ended it
}

void Selectable::beginPress() {
  pressed_ = true;
  refreshTint();
  pressStarted();
}

void Selectable::endPress(bool clicked) {
  // Cleared before the hook runs, so a handler that disables the control finds no press left to
  // cancel and pressEnded is not called a second time.
  pressed_ = false;
  refreshTint();
  pressEnded(clicked);
}

void Selectable::onDisable() {
  pointerCancel();
  if (Graphic* g = targetGraphic()) g->setTint({});
}

void Selectable::refreshTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!isActiveAndEnabled())
    g->setTint({});
  else
    g->setTint(!interactable_ ? disabledTint : pressed_ ? pressedTint : Color{});
}

}  // namespace engine
