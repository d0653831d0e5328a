#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and the automation know about.
enum class Key {
  Up, Down, Left, Right, Space, PageUp, PageDown, LeftShift, RightShift, Escape, F11, Return,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Count
};

// The automation's key names: "up", "page_down", "left_shift", "f11", "return", "a".."z",
// "0".."9". Anything else has no key.
std::optional<Key> keyFromName(std::string_view name);
// The inverse of keyFromName; also the name a key is stored under.
std::string_view keyName(Key key);
// What a player reads on the key: "Up", "Page Down", "Left Shift", "W", "7".
std::string_view keyLabel(Key key);

}  // namespace engine
