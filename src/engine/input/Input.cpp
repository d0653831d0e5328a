/*
 * Collects injected key, pointer and gamepad input and answers questions about it frame by frame.
 * Injection methods report to the listener and write to a pending state; beginFrame turns that
 * into the current frame's state, which the key, axis and button queries read. Named bindings
 * reduce their keys and pad inputs to one strength from 0 to 1, from which held states and axis
 * values follow. beginFrame also keeps the previous frame's values, because presses and releases
 * are found by comparing the two.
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
  // std::clamp has no defined answer for NaN, so such a reading counts as rest.
  if (std::isnan(value)) return 0;
  return std::clamp(value, isTrigger(axis) ? 0.0f : -1.0f, 1.0f);
}

// Rescaling from the edge of the zone avoids a jump there: 0.19 gives 0, 0.595 gives (0.595 -
// 0.19) / 0.81 = 0.5, and 1 gives 1. The sign is put back at the end.
float applyDeadZone(float v) {
  float magnitude = std::abs(v);
  if (magnitude <= Input::kStickDeadZone) return 0;
  return std::copysign((magnitude - Input::kStickDeadZone) / (1 - Input::kStickDeadZone), v);
}

constexpr std::string_view kMouseX = "Mouse X";

}  // namespace

Input::Input() {
  using P = PadInput;
  bindAxis("Horizontal", {{Key::Left, Key::A}, {P::LeftStickLeft}}, {{Key::Right, Key::D}, {P::LeftStickRight}});
  bindAxis("Vertical", {{Key::Down, Key::S}, {P::LeftTrigger, P::LeftStickDown}},
           {{Key::Up, Key::W}, {P::RightTrigger, P::LeftStickUp}});
  bindButton("Jump", {{Key::Space}, {P::B}});
}

void Input::setKey(Key key, bool down) {
  // keys_.set() ignores bad indices too, but returning here also keeps them from the listener.
  if (index(key) >= kKeys) return;
  heard({InputEvent::Kind::Key, static_cast<int>(key), down});
  keys_.set(index(key), down);
}

void Input::setPointer(int id, Vec2 pixels, bool down) {
  heard({InputEvent::Kind::Pointer, id, down, pixels});
  pointers_.set(id, pixels, down);
}

void Input::addMouseDelta(Vec2 pixels) {
  // One non-finite value would spoil the whole sum gathered for this frame.
  if (!std::isfinite(pixels.x) || !std::isfinite(pixels.y)) return;
  heard({InputEvent::Kind::MouseDelta, 0, false, pixels});
  // Added up, not replaced, as several motions can arrive between two frames: 3 and then 4 pixels
  // read as 7.
  mouseDeltaInjected_ += pixels;
}

void Input::setGamepadConnected(bool connected) {
  heard({InputEvent::Kind::PadConnected, 0, connected});
  if (!connected) {
    // Going through set() records a release for each held button, so the next frame reports them
    // as up. The listener hears only the disconnection, and playing that back repeats the
    // releases.
    pad_.releaseAll();
    padAxesInjected_.fill(0);
  }
  gamepadConnected_ = connected;
}

void Input::setGamepadAxis(GamepadAxis axis, float value) {
  if (!gamepadConnected_ || index(axis) >= kPadAxes) return;
  padAxesInjected_[index(axis)] = clampAxis(axis, value);
  // Reported after clamping, so a recording holds the value that was stored: a trigger given 1.3
  // is heard as 1.
  heard({InputEvent::Kind::PadAxis, static_cast<int>(axis), false, {padAxesInjected_[index(axis)], 0.0f}});
}

void Input::setGamepadButton(GamepadButton button, bool down) {
  if (!gamepadConnected_ || index(button) >= kPadButtons) return;
  heard({InputEvent::Kind::PadButton, static_cast<int>(button), down});
  pad_.set(index(button), down);
}

// Uses the public setters, so played-back events meet the same checks and reach the listener as
// well.
void Input::inject(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Key: setKey(static_cast<Key>(e.code), e.down); break;
    case InputEvent::Kind::Pointer: setPointer(e.code, e.value, e.down); break;
    case InputEvent::Kind::MouseDelta: addMouseDelta(e.value); break;
    case InputEvent::Kind::PadConnected: setGamepadConnected(e.down); break;
    case InputEvent::Kind::PadButton: setGamepadButton(static_cast<GamepadButton>(e.code), e.down); break;
    case InputEvent::Kind::PadAxis: setGamepadAxis(static_cast<GamepadAxis>(e.code), e.value.x); break;
    case InputEvent::Kind::Count: break;
  }
}

std::vector<InputEvent> Input::heldInjections() const {
  std::vector<InputEvent> held;
  for (std::size_t k = 0; k < kKeys; ++k)
    if (keys_.held(k)) held.push_back({InputEvent::Kind::Key, static_cast<int>(k), true});
  if (!gamepadConnected_) return held;
  // Must come before the buttons and axes, which are ignored on playback while no gamepad is
  // connected.
  held.push_back({InputEvent::Kind::PadConnected, 0, true});
  for (std::size_t b = 0; b < kPadButtons; ++b)
    if (pad_.held(b)) held.push_back({InputEvent::Kind::PadButton, static_cast<int>(b), true});
  for (std::size_t a = 0; a < kPadAxes; ++a)
    if (padAxesInjected_[a] != 0)
      held.push_back({InputEvent::Kind::PadAxis, static_cast<int>(a), false, {padAxesInjected_[a], 0.0f}});
  return held;
}

void Input::bindButton(std::string name, InputBinding binding) {
  BoundButton& b = buttons_[std::move(name)];
  b.binding = std::move(binding);
  // Taken from the new binding, so a button rebound to a key that is already down does not report
  // a press in this frame.
  b.heldBefore = held(b.binding);
}

void Input::bindAxis(std::string name, InputBinding negative, InputBinding positive) {
  // The getters answer this name before they look in axes_, so a binding stored under it would
  // never be read.
  if (name == kMouseX) return;
  BoundAxis& a = axes_[std::move(name)];
  a.negative = std::move(negative);
  a.positive = std::move(positive);
}

void Input::beginFrame(Engine& engine) {
  // Must run before the latches, while held() still sees the previous frame.
  for (auto& [name, b] : buttons_) b.heldBefore = held(b.binding);
  keys_.latch();
  pad_.latch();
  pointers_.latch();
  padAxesBefore_ = padAxes_;
  padAxes_ = padAxesInjected_;
  mouseDelta_ = mouseDeltaInjected_;
  // Motion is used up by one frame, whereas axis positions stay until they are injected again.
  mouseDeltaInjected_ = Vec2{0.0f};

  float dt = engine.time().unscaledDeltaTime();
  // Comes after the latches so that rawAxis() sees this frame's input.
  for (auto& [name, a] : axes_) a.smoothed.step(rawAxis(a), dt);
}

float Input::gamepadAxis(GamepadAxis axis) const {
  if (index(axis) >= kPadAxes) return 0;
  float v = padAxes_[index(axis)];
  return isTrigger(axis) ? v : applyDeadZone(v);
}

// The axes are a parameter so that the same rules can judge this frame and the one before; buttons
// ignore it and read the current frame. With LeftX at -0.595, LeftStickLeft reads 0.5 and
// LeftStickRight reads 0.
float Input::padValue(PadInput p, const std::array<float, kPadAxes>& axes) const {
  const auto i = index(p);
  if (i < kPadButtons) return gamepadButton(static_cast<GamepadButton>(i)) ? 1.0f : 0.0f;
  auto read = [&](GamepadAxis axis, float sign) {
    const float v = axes[index(axis)];
    return std::max(0.0f, sign * (isTrigger(axis) ? v : applyDeadZone(v)));
  };
  switch (p) {
    case PadInput::LeftTrigger: return read(GamepadAxis::TriggerLeft, 1);
    case PadInput::RightTrigger: return read(GamepadAxis::TriggerRight, 1);
    case PadInput::LeftStickLeft: return read(GamepadAxis::LeftX, -1);
    case PadInput::LeftStickRight: return read(GamepadAxis::LeftX, 1);
    case PadInput::LeftStickUp: return read(GamepadAxis::LeftY, 1);
    case PadInput::LeftStickDown: return read(GamepadAxis::LeftY, -1);
    case PadInput::RightStickLeft: return read(GamepadAxis::RightX, -1);
    case PadInput::RightStickRight: return read(GamepadAxis::RightX, 1);
    case PadInput::RightStickUp: return read(GamepadAxis::RightY, 1);
    case PadInput::RightStickDown: return read(GamepadAxis::RightY, -1);
    default: return 0;
  }
}

// Buttons keep a press and release between two frames (a quick tap); axes compare frames.
bool Input::padInputDown(PadInput p) const {
  if (index(p) < kPadButtons) return gamepadButtonDown(static_cast<GamepadButton>(index(p)));
  // Going from 0.3 to 0.6 is a press; staying at 0.6 is not another one.
  return padValue(p, padAxes_) >= kPressThreshold && padValue(p, padAxesBefore_) < kPressThreshold;
}

bool Input::padInputUp(PadInput p) const {
  if (index(p) < kPadButtons) return gamepadButtonUp(static_cast<GamepadButton>(index(p)));
  return padValue(p, padAxes_) < kPressThreshold && padValue(p, padAxesBefore_) >= kPressThreshold;
}

std::optional<Key> Input::firstKeyDown() const {
  for (std::size_t i = 0; i < kKeys; ++i)
    if (keys_.pressed(i)) return static_cast<Key>(i);
  return std::nullopt;
}

std::optional<PadInput> Input::firstPadInputDown() const {
  for (std::size_t i = 0; i < static_cast<std::size_t>(PadInput::Count); ++i)
    if (padInputDown(static_cast<PadInput>(i))) return static_cast<PadInput>(i);
  return std::nullopt;
}

float Input::strength(const InputBinding& b) const {
  float v = 0;
  for (Key k : b.keys)
    if (getKey(k)) v = 1;
  // The strongest input counts, not the sum: a trigger at 0.4 and a stick at 0.7 give 0.7.
  for (PadInput p : b.pads) v = std::max(v, padInput(p));
  return v;
}

bool Input::anyDown(const InputBinding& b) const {
  return std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return getKeyDown(k); }) ||
         std::any_of(b.pads.begin(), b.pads.end(), [&](PadInput p) { return padInputDown(p); });
}

bool Input::anyUp(const InputBinding& b) const {
  return std::any_of(b.keys.begin(), b.keys.end(), [&](Key k) { return getKeyUp(k); }) ||
         std::any_of(b.pads.begin(), b.pads.end(), [&](PadInput p) { return padInputUp(p); });
}

float Input::rawAxis(const BoundAxis& a) const {
  // Opposite inputs cancel: with the positive side at 0.5 and a negative key held, the result is
  // -0.5.
  return std::clamp(strength(a.positive) - strength(a.negative), -1.0f, 1.0f);
}

const Input::BoundAxis* Input::axis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it != axes_.end()) return &it->second;
  warnUnknown(name);
  return nullptr;
}

const Input::BoundButton* Input::button(std::string_view name) const {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) return &it->second;
  warnUnknown(name);
  return nullptr;
}

float Input::getAxis(std::string_view name) const {
  if (name == kMouseX) return mouseDelta_.x * kMouseSensitivity;
  const BoundAxis* a = axis(name);
  return a ? a->smoothed.value() : 0;
}

float Input::getAxisRaw(std::string_view name) const {
  if (name == kMouseX) return mouseDelta_.x * kMouseSensitivity;
  const BoundAxis* a = axis(name);
  return a ? rawAxis(*a) : 0;
}

bool Input::getButton(std::string_view name) const {
  const BoundButton* b = button(name);
  return b && held(b->binding);
}

bool Input::getButtonDown(std::string_view name) const {
  const BoundButton* b = button(name);
  // anyDown() catches a tap that ended before the frame began, which held() would miss. heldBefore
  // stops a second input from firing the button again while the first is still held.
  return b && !b->heldBefore && anyDown(b->binding);
}

bool Input::getButtonUp(std::string_view name) const {
  const BoundButton* b = button(name);
  // Letting go of one input is no release while another still holds the button. A key tapped
  // between two frames reads as down and up in the same frame.
  return b && !held(b->binding) && anyUp(b->binding);
}

int Input::touchCount() const {
  return static_cast<int>(std::count_if(pointers().begin(), pointers().end(),
                                        [](const Touch& t) { return t.id != 0; }));
}

Touch Input::touch(int index) const {
  if (index < 0) return {};
  // The index counts down on fingers only, as the id test comes first. With ids 0, 2 and 5, index
  // 1 skips the mouse, drops to 0 at id 2 and returns id 5.
  for (const Touch& t : pointers())
    if (t.id != 0 && index-- == 0) return t;
  return {};
}

const Touch* Input::mouseContact() const {
  auto& all = pointers();
  return !all.empty() && all.front().id == 0 ? &all.front() : nullptr;
}

bool Input::mouseButton(int button) const {
  const Touch* m = button == 0 ? mouseContact() : nullptr;
  // A contact lifted this frame is still listed, so its presence alone does not mean the button is
  // held.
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
  // Queries may repeat every frame, so each unknown name is logged at most once. The name is
  // marked even when no engine exists to log it.
  if (warned_.contains(name)) return;
  warned_.emplace(name);
  if (Engine::exists()) Engine::current().log().warn("Input: no axis or button named '" + std::string(name) + "'");
}

}  // namespace engine
