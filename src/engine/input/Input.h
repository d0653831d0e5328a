#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/SmoothedAxis.h"
#include "engine/input/Touch.h"

namespace engine {

// Keyboard, pointers and one gamepad. The platform (or the scenario runner) injects states at
// any time; beginFrame makes them this frame's, so every query is stable for the whole frame
// and "down"/"up" read true in exactly one frame. Works the same without a window.
//
// Virtual axes and buttons are bound by name to keys and gamepad inputs; a game binds its own
// and may rebind these at any time. Bound from the start: the axes "Horizontal" (arrows, A/D,
// left stick X) and "Vertical" (arrows, W/S, right minus left trigger, left stick Y), the button
// "Jump" (space or gamepad B). "Mouse X" (mouse motion) cannot be rebound.
class Input : public EngineModule {
 public:
  // Stick travel inside this is ignored; the rest is rescaled to 0..1.
  static constexpr float kStickDeadZone = 0.19f;
  // "Mouse X" per pixel of mouse motion.
  static constexpr float kMouseSensitivity = 0.1f;
  // A trigger or stick direction past this counts as pressed.
  static constexpr float kPressThreshold = 0.5f;

  Input();

  // --- injection ---
  void setKey(Key key, bool down);
  // Id 0 is the mouse (its left button), 1.. are fingers; pixels from the window's top-left.
  void setPointer(int id, Vec2 pixels, bool down);
  void addMouseDelta(Vec2 pixels);
  // Disconnecting releases every gamepad button and centres every axis.
  void setGamepadConnected(bool connected);
  // Clamped to the axis' range; ignored while no gamepad is connected.
  void setGamepadAxis(GamepadAxis axis, float value);
  void setGamepadButton(GamepadButton button, bool down);
  // Any of the above, as one event (a recording played back).
  void inject(const InputEvent& event);
  // Hears every injection above as it is made (one listener; an empty function stops it).
  void setInjectionListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }
  // What is held now, as the injections that would hold it: keys, the gamepad's connection,
  // buttons and axes away from rest.
  std::vector<InputEvent> heldInjections() const;

  // --- keys ---
  bool getKey(Key key) const { return keys_.held(index(key)); }
  bool getKeyDown(Key key) const { return keys_.pressed(index(key)); }
  bool getKeyUp(Key key) const { return keys_.released(index(key)); }

  // --- virtual axes and buttons (unknown names read 0 / false, with one warning) ---
  // Replaces what the name was bound to. A button is held while any of its inputs is; an axis
  // reads its strongest positive input minus its strongest negative one.
  void bindButton(std::string name, InputBinding binding);
  void bindAxis(std::string name, InputBinding negative, InputBinding positive);
  // Smoothed on unscaled time; "Mouse X" is motion and is never smoothed.
  float getAxis(std::string_view name) const;
  float getAxisRaw(std::string_view name) const;
  bool getButton(std::string_view name) const;
  bool getButtonDown(std::string_view name) const;
  bool getButtonUp(std::string_view name) const;

  // --- pointers ---
  // Fingers only (ids 1..), in id order. Out of range reads as an ended touch with id -1.
  int touchCount() const;
  Touch touch(int index) const;
  // Every pointer in contact or lifted this frame, the mouse (while its button is down) first.
  const std::vector<Touch>& pointers() const { return pointers_.contacts(); }
  Vec2 mousePosition() const { return pointers_.position(0); }
  Vec2 mouseDelta() const { return mouseDelta_; }
  // Button 0 is the left button; other buttons read as up.
  bool mouseButton(int button) const;
  bool mouseButtonDown(int button) const;
  bool mouseButtonUp(int button) const;

  // --- gamepad ---
  bool gamepadConnected() const { return gamepadConnected_; }
  // Sticks after the dead zone; triggers as given.
  float gamepadAxis(GamepadAxis axis) const;
  bool gamepadButton(GamepadButton b) const { return pad_.held(index(b)); }
  bool gamepadButtonDown(GamepadButton b) const { return pad_.pressed(index(b)); }
  bool gamepadButtonUp(GamepadButton b) const { return pad_.released(index(b)); }
  // A button reads 0 or 1, a trigger as given, a stick direction after the dead zone.
  float padInput(PadInput p) const { return padValue(p, padAxes_); }
  // Pressed this frame: a button went down, an axis crossed kPressThreshold.
  bool padInputDown(PadInput p) const;
  bool padInputUp(PadInput p) const;

  // --- what was pressed this frame, for a control being rebound (lowest first) ---
  std::optional<Key> firstKeyDown() const;
  std::optional<PadInput> firstPadInputDown() const;

  void beginFrame(Engine& engine) override;

 private:
  struct BoundAxis {
    InputBinding negative, positive;
    SmoothedAxis smoothed;
  };
  struct BoundButton {
    InputBinding binding;
    bool heldBefore = false;
  };
  static constexpr auto kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr auto kPadButtons = static_cast<std::size_t>(GamepadButton::Count);
  static constexpr auto kPadAxes = static_cast<std::size_t>(GamepadAxis::Count);

  template <class E>
  static std::size_t index(E e) {
    return static_cast<std::size_t>(e);
  }
  const Touch* mouseContact() const;
  float padValue(PadInput p, const std::array<float, kPadAxes>& axes) const;
  float strength(const InputBinding& b) const;
  bool held(const InputBinding& b) const { return strength(b) >= kPressThreshold; }
  bool anyDown(const InputBinding& b) const;
  bool anyUp(const InputBinding& b) const;
  float rawAxis(const BoundAxis& axis) const;
  const BoundAxis* axis(std::string_view name) const;
  const BoundButton* button(std::string_view name) const;
  void warnUnknown(std::string_view name) const;

  ButtonLatch<kKeys> keys_;
  ButtonLatch<kPadButtons> pad_;
  PointerTracker pointers_;
  std::array<float, kPadAxes> padAxesInjected_{};
  std::array<float, kPadAxes> padAxes_{};
  std::array<float, kPadAxes> padAxesBefore_{};
  bool gamepadConnected_ = false;
  Vec2 mouseDeltaInjected_{0.0f};
  Vec2 mouseDelta_{0.0f};
  std::map<std::string, BoundAxis, std::less<>> axes_;
  std::map<std::string, BoundButton, std::less<>> buttons_;
  mutable std::set<std::string, std::less<>> warned_;
  std::function<void(const InputEvent&)> listener_;
  void heard(const InputEvent& event) const {
    if (listener_) listener_(event);
  }
};

}  // namespace engine
