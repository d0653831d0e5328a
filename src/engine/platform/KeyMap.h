#pragma once
#include <SDL2/SDL_keycode.h>

#include <optional>

#include "engine/input/Key.h"

namespace engine {

// The game's key for an SDL key code; keys the game does not use have none.
std::optional<Key> keyFromSdl(SDL_Keycode code);

}  // namespace engine
