/*
 * Keeps a key, an alternate key and a pad input for each driving action, and lets no key or pad
 * input serve two slots: load drops repeats, while bindKey and bindPad swap with the earlier
 * holder. The bind methods change only this object; save stores one action and applyTo hands the
 * whole set to the engine's input.
 */
#include "game/car/ControlBindings.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

namespace {

using engine::Key;
using engine::PadInput;

// Any slot but AltKey gives the main key, so callers must turn Pad away first, as bindKey does.
std::optional<Key>& keySlot(ControlBinding& b, BindingSlot slot) { return slot == BindingSlot::AltKey ? b.altKey : b.key; }

}  // namespace

ControlBindings::ControlBindings() {
  for (const DrivingActionInfo& a : drivingActions()) bindings_[index(a.action)] = a.defaults;
}

bool ControlBindings::reserved(Key key) { return key == Key::Escape || key == Key::F11 || key == Key::Return; }

ControlBindings ControlBindings::load(const engine::SettingsStore& store) {
  ControlBindings out;
  std::vector<Key> keysTaken;
  std::vector<PadInput> padsTaken;
  // An empty code is never taken, so a slot stored as unbound stays unbound and any number of
  // slots may be empty.
  auto taken = [](const auto& list, const auto& code) {
    return code && std::find(list.begin(), list.end(), *code) != list.end();
  };
  // Each word in turn: the stored one if it is free, else the default if that is free, else none.
  auto claim = [&](auto& list, auto stored, auto fallback, auto acceptable) {
    // If two actions have W stored, the first in drivingActions() order keeps it and the second
    // gets its own default, or nothing when that is taken too.
    auto pick = !taken(list, stored) && acceptable(stored) ? stored : !taken(list, fallback) ? fallback : decltype(stored){};
    if (pick) list.push_back(*pick);
    return pick;
  };
  for (const DrivingActionInfo& a : drivingActions()) {
    const ControlBinding stored = a.stored.get(store, a.defaults);
    ControlBinding& b = out.bindings_[index(a.action)];
    auto keyAllowed = [](const std::optional<Key>& fallback) {
      // A reserved key is accepted only where it is the slot's own default.
      return [fallback](const std::optional<Key>& k) { return !k || !reserved(*k) || k == fallback; };
    };
    b.key = claim(keysTaken, stored.key, a.defaults.key, keyAllowed(a.defaults.key));
    b.altKey = claim(keysTaken, stored.altKey, a.defaults.altKey, keyAllowed(a.defaults.altKey));
    b.pad = claim(padsTaken, stored.pad, a.defaults.pad, [](const std::optional<PadInput>&) { return true; });
  }
  return out;
}

std::optional<DrivingAction> ControlBindings::bindKey(DrivingAction action, BindingSlot slot, Key key) {
  // A refusal returns nullopt just as a binding without conflict does, so ask reserved()
  // beforehand to tell them apart.
  if (reserved(key) || slot == BindingSlot::Pad) return std::nullopt;
  std::optional<Key>& target = keySlot(bindings_[index(action)], slot);
  const std::optional<Key> old = target;
  for (std::size_t i = 0; i < bindings_.size(); ++i)
    for (BindingSlot s : {BindingSlot::Key, BindingSlot::AltKey}) {
      std::optional<Key>& holder = keySlot(bindings_[i], s);
      // Skipping the target itself makes binding a slot to the key it already has a plain rewrite.
      if (holder != key || &holder == &target) continue;
      // The holder receives the target's old key: with W here and S on another action, binding S
      // here leaves W there. If the target was empty, the holder becomes unbound.
      holder = old;
      target = key;
      // A swap between the two keys of one action reports nothing, as no other action changed.
      return i == index(action) ? std::nullopt : std::optional(static_cast<DrivingAction>(i));
    }
  target = key;
  return std::nullopt;
}

std::optional<DrivingAction> ControlBindings::bindPad(DrivingAction action, PadInput pad) {
  std::optional<PadInput>& target = bindings_[index(action)].pad;
  const std::optional<PadInput> old = target;
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    if (i == index(action) || bindings_[i].pad != pad) continue;
    bindings_[i].pad = old;
    target = pad;
    return static_cast<DrivingAction>(i);
  }
  target = pad;
  return std::nullopt;
}

// Stores a single action, so after a swap the action returned by bindKey or bindPad has to be
// saved as well.
void ControlBindings::save(engine::SettingsStore& store, DrivingAction action) const {
  drivingAction(action).stored.set(store, of(action));
}

void ControlBindings::resetToDefaults(engine::SettingsStore& store) {
  *this = ControlBindings();
  for (const DrivingActionInfo& a : drivingActions()) save(store, a.action);
}

void ControlBindings::applyTo(engine::Input& input) const {
  auto binding = [this](DrivingAction a) {
    const ControlBinding& b = of(a);
    engine::InputBinding out;
    for (const auto& k : {b.key, b.altKey})
      if (k) out.keys.push_back(*k);
    if (b.pad) out.pads.push_back(*b.pad);
    return out;
  };
  // an axis takes its two actions, the negative side first
  std::vector<std::string_view> axesDone;
  for (const DrivingActionInfo& a : drivingActions()) {
    if (a.axisSide == 0) {
      input.bindButton(std::string(a.input), binding(a.action));
      continue;
    }
    // The first action of an axis binds both sides, so its partner is skipped when its turn comes.
    if (std::find(axesDone.begin(), axesDone.end(), a.input) != axesDone.end()) continue;
    axesDone.push_back(a.input);
    engine::InputBinding sides[2];
    for (const DrivingActionInfo& other : drivingActions())
      if (other.input == a.input) sides[other.axisSide > 0 ? 1 : 0] = binding(other.action);
    input.bindAxis(std::string(a.input), std::move(sides[0]), std::move(sides[1]));
  }
}

// Reads the settings afresh, so bindings must be saved before this call to take effect; without an
// input module it does nothing.
void applyStoredBindings(engine::Engine& engine) {
  if (auto* input = engine.module<engine::Input>()) ControlBindings::load(engine.settings()).applyTo(*input);
}

}  // namespace game
