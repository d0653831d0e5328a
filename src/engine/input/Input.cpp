/*
 * Keeps injected input apart from the input a frame sees: setters change the pending side, and
 * beginFrame copies it to the side the queries read. The gamepad connection flag is the exception
 * and changes at once. The virtual axes mix keys and gamepad in rawAxis, and beginFrame passes two
 * of them through smoothing after the new state is in place. The jump button merges two physical
 * buttons, so its edges also depend on whether either was held in the frame before.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {

bool isTrigger(GamepadAxis axis) {
  return axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight;
}

float clampAxis(GamepadAxis axis, float value) {
  // std::clamp would return NaN unchanged, because comparisons with NaN are false.
  if (std::isnan(value)) return 0;
  return std::clamp(value, isTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

float applyDeadZone(float v) {
  float magnitude = std::abs(v);
  if (magnitude <= Input::kStickDeadZone) return 0;
  return std::copysign((magnitude - Input::kStickDeadZone) / (1 - Input::kStickDeadZone), v);
}

}  // namespace

void Input::setKey(Key key, bool down) { keys_.set(index(key), down); }

void Input::setPointer(int id, Vec2 pixels, bool down) { pointers_.set(id, pixels, down); }

void Input::addMouseDelta(Vec2 pixels) {
  // One infinite or NaN delta would spoil the whole sum gathered for the frame.
  if (std::isfinite(pixels.x) && std::isfinite(pixels.y)) mouseDeltaInjected_ += pixels;
}

void Input::setGamepadConnected(bool connected) {
  if (!connected) {
    // Goes through the latch, so buttons that were down still report a release next frame.
    pad_.releaseAll();
    padAxesInjected_.fill(0);
  }
  gamepadConnected_ = connected;
}

void Input::setGamepadAxis(GamepadAxis axis, float value) {
  // The index test also turns away Count, which would land one past the array.
  if (gamepadConnected_ && index(axis) < kPadAxes) padAxesInjected_[index(axis)] = clampAxis(axis, value);
}

void Input::setGamepadButton(GamepadButton button, bool down) {
  if (gamepadConnected_) pad_.set(index(button), down);
}

void Input::beginFrame(Engine& engine) {
  // Must come before the latches: jumpHeld reads latched state, which is still the previous
  // frame's here.
  jumpHeldBefore_ = jumpHeld();
  keys_.latch();
  pad_.latch();
  pointers_.latch();
  padAxes_ = padAxesInjected_;
  mouseDelta_ = mouseDeltaInjected_;
  // Motion adds up between frames, so it restarts from zero to count in one frame only.
  mouseDeltaInjected_ = Vec2{0.0f};

  float dt = engine.time().unscaledDeltaTime();
  // Runs after the latches because rawAxis reads their result. MouseX is left out, as getAxis
  // returns it raw.
  for (Axis axis : {Axis::Horizontal, Axis::Vertical})
    smoothed_[static_cast<int>(axis)].step(rawAxis(axis), dt);
}

float Input::gamepadAxis(GamepadAxis axis) const {
  if (index(axis) >= kPadAxes) return 0;
  float v = padAxes_[index(axis)];
  return isTrigger(axis) ? v : applyDeadZone(v);
}

float Input::rawAxis(Axis axis) const {
  auto key = [this](Key k) { return getKey(k) ? 1.0f : 0.0f; };
  switch (axis) {
    case Axis::Horizontal:
      // max makes two keys for one direction count once, while opposite directions cancel. Right
      // and D with the stick at 0.5 give 1 + 0.5, clamped to 1; A against a full right stick gives
      // 0.
      return std::clamp(std::max(key(Key::Right), key(Key::D)) - std::max(key(Key::Left), key(Key::A)) +
                            gamepadAxis(GamepadAxis::LeftX),
                        -1.0f, 1.0f);
    case Axis::Vertical:
      return std::clamp(std::max(key(Key::Up), key(Key::W)) - std::max(key(Key::Down), key(Key::S)) +
                            gamepadAxis(GamepadAxis::TriggerRight) - gamepadAxis(GamepadAxis::TriggerLeft) +
                            gamepadAxis(GamepadAxis::LeftY),
                        -1.0f, 1.0f);
    case Axis::MouseX:
      return mouseDelta_.x * kMouseSensitivity;
  }
  return 0;
}

bool Input::axisByName(std::string_view name, Axis& axis) const {
  if (name == "Horizontal")
    axis = Axis::Horizontal;
  else if (name == "Vertical")
    axis = Axis::Vertical;
  else if (name == "Mouse X")
    axis = Axis::MouseX;
  else {
    warnUnknown(name);
    return false;
  }
  return true;
}

float Input::getAxis(std::string_view name) const {
  Axis axis;
  if (!axisByName(name, axis)) return 0;
  return axis == Axis::MouseX ? rawAxis(axis) : smoothed_[static_cast<int>(axis)].value();
}

float Input::getAxisRaw(std::string_view name) const {
  Axis axis;
  return axisByName(name, axis) ? rawAxis(axis) : 0;
}

bool Input::isJump(std::string_view name) const {
  if (name == "Jump") return true;
  warnUnknown(name);
  return false;
}

bool Input::getButton(std::string_view name) const { return isJump(name) && jumpHeld(); }

bool Input::getButtonDown(std::string_view name) const {
  // Pressing B while Space is already held is no new jump. Testing the key edges rather than
  // jumpHeld() still catches a tap that ended before the frame began.
  return isJump(name) && !jumpHeldBefore_ &&
         (getKeyDown(Key::Space) || gamepadButtonDown(GamepadButton::B));
}

bool Input::getButtonUp(std::string_view name) const {
  // Letting go of one button while the other is held does not end the jump.
  return isJump(name) && !jumpHeld() && (getKeyUp(Key::Space) || gamepadButtonUp(GamepadButton::B));
}

int Input::touchCount() const {
  return static_cast<int>(std::count_if(pointers().begin(), pointers().end(),
                                        [](const Touch& t) { return t.id != 0; }));
}

Touch Input::touch(int index) const {
  if (index < 0) return {};
  // The short circuit lowers index only for fingers: with ids 0, 2 and 5 in contact, index 1
  // returns id 5.
  for (const Touch& t : pointers())
    if (t.id != 0 && index-- == 0) return t;
  return {};
}

// Contacts are sorted by id and negative ids are never stored, so the mouse can only be first. The
// pointer is good until the next latch rebuilds the list.
const Touch* Input::mouseContact() const {
  auto& all = pointers();
  return !all.empty() && all.front().id == 0 ? &all.front() : nullptr;
}

bool Input::mouseButton(int button) const {
  const Touch* m = button == 0 ? mouseContact() : nullptr;
  // A released button stays listed for one more frame as Ended, which must not read as held.
  return m && m->phase != TouchPhase::Ended;
}

bool Input::mouseButtonDown(int button) const {
  const Touch* m = button == 0 ? mouseContact() : nullptr;
  return m && m->phase == TouchPhase::Began;
}

bool Input::mouseButtonUp(int button) const {
  const Touch* m = button == 0 ? mouseContact() : nullptr;
  return m && m->phase == TouchPhase::Ended;
}

void Input::warnUnknown(std::string_view name) const {
  if (warned_.contains(name)) return;
  warned_.emplace(name);
  if (Engine::exists()) Engine::current().log().warn("Input: no axis or button named '" + std::string(name) + "'");
}

}  // namespace engine
