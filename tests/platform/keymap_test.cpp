/*
 * Checks that the SDL key codes the game uses give the right engine key and that others give an
 * empty optional instead of some fallback key.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyMap.h"

using engine::Key;
using engine::keyFromSdl;

TEST(KeyMap, GameKeysMapAndOthersDoNot) {
  // Return and keypad Enter share one engine key, so the mapping cannot be turned round to recover
  // the SDL code.
  const std::pair<SDL_Keycode, Key> mapped[] = {
      {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},         {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},    {SDLK_SPACE, Key::Space},       {SDLK_PAGEUP, Key::PageUp},
      {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
      {SDLK_ESCAPE, Key::Escape},  {SDLK_F11, Key::F11},           {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return}, {SDLK_a, Key::A},              {SDLK_w, Key::W},
      {SDLK_z, Key::Z},            {SDLK_0, Key::Num0},            {SDLK_9, Key::Num9},
  };
  for (auto [code, key] : mapped) EXPECT_EQ(keyFromSdl(code), key) << code;
  for (SDL_Keycode code : {SDLK_F1, SDLK_TAB, SDLK_LCTRL, SDLK_KP_0, SDLK_BACKSPACE})
    EXPECT_FALSE(keyFromSdl(code).has_value()) << code;
}
