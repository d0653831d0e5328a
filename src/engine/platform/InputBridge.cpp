/*
 * Translates SDL events into calls on the game's input state. Pointer 0 is the mouse, while
 * touches get small ids from 1 that last until the finger lifts. Controllers are opened and closed
 * as SDL announces them, and all of them feed the same set of buttons and axes.
 */
#include "engine/platform/InputBridge.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/KeyMap.h"

namespace engine {

namespace {

std::optional<GamepadButton> padButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    default: return std::nullopt;
  }
}

// SDL's stick Y grows downwards; the game's grows up (pushed forward).
std::optional<std::pair<GamepadAxis, float>> padAxis(Uint8 axis, Sint16 raw) {
  // Sint16 reaches -32768, which divides to slightly below -1, hence the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return std::pair{GamepadAxis::LeftX, v};
    case SDL_CONTROLLER_AXIS_LEFTY: return std::pair{GamepadAxis::LeftY, -v};
    case SDL_CONTROLLER_AXIS_RIGHTX: return std::pair{GamepadAxis::RightX, v};
    case SDL_CONTROLLER_AXIS_RIGHTY: return std::pair{GamepadAxis::RightY, -v};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return std::pair{GamepadAxis::TriggerLeft, std::max(v, 0.0f)};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return std::pair{GamepadAxis::TriggerRight, std::max(v, 0.0f)};
    default: return std::nullopt;
  }
}

}  // namespace

InputBridge::~InputBridge() {
  for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
}

void InputBridge::handle(const SDL_Event& e, Input& input, Vec2 windowSize) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat sends further key-down events for a held key; only real changes are passed on.
      if (e.key.repeat) break;
      if (auto key = keyFromSdl(e.key.keysym.sym)) input.setKey(*key, e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL can synthesize mouse events from touches. Those are dropped because the finger events
      // below already report them.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      // Motion repeats the stored button state, so moving the mouse neither presses nor releases.
      input.setPointer(0, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, mouseDown_);
      input.addMouseDelta({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
      input.setPointer(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, mouseDown_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool down = e.type != SDL_FINGERUP;
      // Only a finger-down may claim an id; motion or lift of an unknown finger yields -1 and is
      // skipped.
      const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      // SDL reports touches as fractions of the window: x 0.5 in a window 800 wide becomes 400.
      input.setPointer(id, {e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y}, down);
      // Forgotten only after the release is sent, which frees the id for the next touch.
      if (!down) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    // SDL fills this field with a device index when a pad is added but with an instance id when it
    // is removed, so the two handlers take different arguments.
    case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which, input); break;
    case SDL_CONTROLLERDEVICEREMOVED: closeController(e.cdevice.which, input); break;
    case SDL_CONTROLLERAXISMOTION:
      if (auto a = padAxis(e.caxis.axis, e.caxis.value)) input.setGamepadAxis(a->first, a->second);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto b = padButton(e.cbutton.button)) input.setGamepadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default: break;
  }
}

// Picks the lowest id not in use, leaving 0 to the mouse. With 1, 2 and 3 down, lifting 2 makes
// the next touch 2 again.
int InputBridge::fingerId(SDL_FingerID finger, bool assign) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!assign) return -1;
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

void InputBridge::openController(int joystickIndex, Input& input) {
  SDL_GameController* c = SDL_GameControllerOpen(joystickIndex);
  if (!c) return;
  // Device indices shift as pads come and go; the instance id stays fixed while a pad is
  // connected, so it is what gets compared.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  for (SDL_GameController* open : controllers_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == instance) {
      SDL_GameControllerClose(c);  // already ours; SDL counts opens
      return;
    }
  controllers_.push_back(c);
  input.setGamepadConnected(true);
}

// An id that was never opened closes nothing.
void InputBridge::closeController(SDL_JoystickID instance, Input& input) {
  std::erase_if(controllers_, [&](SDL_GameController* c) {
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != instance) return false;
    SDL_GameControllerClose(c);
    return true;
  });
  // The pad counts as disconnected only once the last one is gone.
  if (controllers_.empty()) input.setGamepadConnected(false);
}

}  // namespace engine
