#pragma once
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/input/ButtonLatch.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/SmoothedAxis.h"
#include "engine/input/Touch.h"

namespace engine {

// Keyboard, pointers and one gamepad. The platform (or the scenario runner) injects states at
// any time; beginFrame makes them this frame's, so every query is stable for the whole frame
// and "down"/"up" read true in exactly one frame. Works the same without a window.
//
// Virtual axes: "Horizontal" (arrows, A/D, left stick X), "Vertical" (arrows, W/S, right minus
// left trigger, left stick Y), "Mouse X" (mouse motion). Virtual buttons: "Jump" (space or
// gamepad B).
class Input : public EngineModule {
 public:
  // Stick travel inside this is ignored; the rest is rescaled to 0..1.
  static constexpr float kStickDeadZone = 0.19f;
  // "Mouse X" per pixel of mouse motion.
  static constexpr float kMouseSensitivity = 0.1f;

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

  // --- keys ---
  bool getKey(Key key) const { return keys_.held(index(key)); }
  bool getKeyDown(Key key) const { return keys_.pressed(index(key)); }
  bool getKeyUp(Key key) const { return keys_.released(index(key)); }

  // --- virtual axes and buttons (unknown names read 0 / false, with one warning) ---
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

  void beginFrame(Engine& engine) override;

 private:
  enum class Axis { Horizontal, Vertical, MouseX };
  static constexpr int kAxisCount = 3;
  static constexpr auto kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr auto kPadButtons = static_cast<std::size_t>(GamepadButton::Count);
  static constexpr auto kPadAxes = static_cast<std::size_t>(GamepadAxis::Count);

  template <class E>
  static std::size_t index(E e) {
    return static_cast<std::size_t>(e);
  }
  const Touch* mouseContact() const;
  bool axisByName(std::string_view name, Axis& axis) const;
  bool jumpHeld() const { return getKey(Key::Space) || gamepadButton(GamepadButton::B); }
  bool isJump(std::string_view name) const;
  float rawAxis(Axis axis) const;
  void warnUnknown(std::string_view name) const;

  ButtonLatch<kKeys> keys_;
  ButtonLatch<kPadButtons> pad_;
  PointerTracker pointers_;
  std::array<float, kPadAxes> padAxesInjected_{};
  std::array<float, kPadAxes> padAxes_{};
  bool gamepadConnected_ = false;
  Vec2 mouseDeltaInjected_{0.0f};
  Vec2 mouseDelta_{0.0f};
  bool jumpHeldBefore_ = false;
  std::array<SmoothedAxis, kAxisCount> smoothed_{};
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
