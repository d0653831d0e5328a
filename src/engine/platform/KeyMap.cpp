/*
 * Maps SDL key codes to the engine's Key values, by offset for letters and digits and through a
 * switch for the rest.
 */
#include "engine/platform/KeyMap.h"

namespace engine {

std::optional<Key> keyFromSdl(SDL_Keycode code) {
  // Needs Key's letters, like SDL's, to be consecutive: SDLK_c is SDLK_a + 2, so it gives Key::A +
  // 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  switch (code) {
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_F11: return Key::F11;
    // Main and keypad Enter become one key.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    default: return std::nullopt;
  }
}

}  // namespace engine
