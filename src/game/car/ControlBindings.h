#pragma once
#include <array>
#include <optional>

#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "game/car/DrivingActions.h"

namespace game {

enum class BindingSlot { Key, AltKey, Pad };

// The player's bindings of every driving action. No key and no gamepad input is bound to two
// actions: binding one that another action holds swaps the two actions' bindings.
class ControlBindings {
 public:
  // The defaults of every action.
  ControlBindings();

  // What the store holds. A word that is unreadable, names nothing known or a reserved key (not
  // its own default), or names what an earlier action already holds, reads as its default, or
  // as none when an earlier action holds that too.
  static ControlBindings load(const engine::SettingsStore& store);

  // Escape (it cancels a rebinding), F11 (fullscreen) and Return (menus) cannot be bound.
  static bool reserved(engine::Key key);

  const ControlBinding& of(DrivingAction action) const { return bindings_[index(action)]; }

  // Puts `key` in a key slot (Key or AltKey) of `action`; the action that held it takes this
  // slot's old key. Returns the other action changed, if any; a reserved key changes nothing.
  std::optional<DrivingAction> bindKey(DrivingAction action, BindingSlot slot, engine::Key key);
  std::optional<DrivingAction> bindPad(DrivingAction action, engine::PadInput pad);

  // Writes `action`'s binding.
  void save(engine::SettingsStore& store, DrivingAction action) const;
  // Back to the defaults, written for every action.
  void resetToDefaults(engine::SettingsStore& store);

  // Binds the engine's virtual axes and buttons the actions drive.
  void applyTo(engine::Input& input) const;

 private:
  static std::size_t index(DrivingAction a) { return static_cast<std::size_t>(a); }
  std::array<ControlBinding, static_cast<std::size_t>(DrivingAction::Count)> bindings_;
};

// The stored bindings, bound into the engine's input (a play scene does this as it starts).
void applyStoredBindings(engine::Engine& engine);

}  // namespace game
