/*
 * Runs the rebinding of driving controls from the tap on a cell to the saved result. `listen`
 * opens a wait on one cell, `onUpdate` polls the input on later frames, and `take` ends the wait
 * with Escape or a new binding. New bindings and resets both go through `stored`, which saves,
 * rebinds the live input and redraws. `refresh` draws from `waiting_`, so that must be cleared
 * before the redraw.
 */
#include "game/car/ControlsPanel.h"

#include "engine/core/Operations.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr const char* kNothing = "-";

std::string cellText(const ControlBinding& b, BindingSlot slot) {
  if (slot == BindingSlot::Pad) return b.pad ? std::string(engine::padInputLabel(*b.pad)) : kNothing;
  const auto& key = slot == BindingSlot::Key ? b.key : b.altKey;
  return key ? std::string(engine::keyLabel(*key)) : kNothing;
}

}  // namespace

void ControlsPanel::onEnable() {
  waiting_.reset();
  bindings_ = ControlBindings::load(engine().settings());
  refresh();
}

void ControlsPanel::listen(DrivingAction action, BindingSlot slot) {
  if (!editable) return;
  waiting_ = {action, slot};
  // the tap (or the gamepad's A) that chose the cell is not the new binding
  waitingSince_ = engine().time().frameCount();
  refresh();
}

void ControlsPanel::ResetBindings() {
  if (!editable) return;
  waiting_.reset();
  bindings_.resetToDefaults(engine().settings());
  // `resetToDefaults` has already written every action, so none is passed here; only the rebinding
  // and the redraw remain.
  stored(std::nullopt, std::nullopt);
}

void ControlsPanel::onUpdate() {
  if (openedFrom && !openedFrom->activeInHierarchy()) {
    object().setActive(false);
    return;
  }
  const auto* input = engine().module<engine::Input>();
  if (waiting_ && input && engine().time().frameCount() > waitingSince_) take(*input);
}

void ControlsPanel::take(const engine::Input& input) {
  // A copy, so both values outlive the `waiting_.reset()` calls below.
  const auto [action, slot] = *waiting_;
  const std::optional<engine::Key> key = input.firstKeyDown();
  if (key == engine::Key::Escape) {
    waiting_.reset();
    refresh();
    return;
  }
  // Escape was handled above, so it cancels a gamepad wait too; other keys are ignored in this
  // column.
  if (slot == BindingSlot::Pad) {
    if (auto pad = input.firstPadInputDown()) {
      waiting_.reset();
      stored(action, bindings_.bindPad(action, *pad));
    }
    return;
  }
  // A reserved key leaves the wait open for another press.
  if (!key || ControlBindings::reserved(*key)) return;
  waiting_.reset();
  stored(action, bindings_.bindKey(action, slot, *key));
}

// `displaced` must be saved along with `changed`: a swap alters both, and saving one would leave
// the same key stored twice.
void ControlsPanel::stored(std::optional<DrivingAction> changed, std::optional<DrivingAction> displaced) {
  for (auto a : {changed, displaced})
    if (a) bindings_.save(engine().settings(), *a);
  if (auto* input = engine().module<engine::Input>()) bindings_.applyTo(*input);
  refresh();
}

void ControlsPanel::refresh() {
  for (const Row& row : rows)
    for (BindingSlot slot : {BindingSlot::Key, BindingSlot::AltKey, BindingSlot::Pad}) {
      engine::Text* cell = row.cells[static_cast<std::size_t>(slot)].get();
      if (!cell) continue;
      const bool waiting = waiting_ && waiting_->first == row.action && waiting_->second == slot;
      cell->text = waiting ? (slot == BindingSlot::Pad ? "PRESS A BUTTON" : "PRESS A KEY")
                           : cellText(bindings_.of(row.action), slot);
      cell->color = waiting ? waitingColor : cellColor;
    }
  if (engine::Text* line = hint.get())
    line->text = waiting_ ? "Press the new " + std::string(waiting_->second == BindingSlot::Pad ? "gamepad button" : "key") +
                                " for " + std::string(drivingAction(waiting_->first).label) + "  -  Escape cancels"
                          : idleHint;
}

void ControlsPanel::exposeOperations(engine::OperationTable& ops) {
  ops.add("ResetBindings", std::function<void()>([this] { ResetBindings(); }));
}

}  // namespace game
