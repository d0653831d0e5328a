/*
 * Looks a name up in a small table, then maps single letters and digits by their distance from 'a'
 * or '0'. Matching is case-sensitive, so "A" has no key.
 */
#include "engine/input/Key.h"

#include <array>
#include <utility>

namespace engine {

std::optional<Key> keyFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Key>, 12> kNamed{{
      {"up", Key::Up},
      {"down", Key::Down},
      {"left", Key::Left},
      {"right", Key::Right},
      {"space", Key::Space},
      {"page_up", Key::PageUp},
      {"page_down", Key::PageDown},
      {"left_shift", Key::LeftShift},
      {"right_shift", Key::RightShift},
      {"escape", Key::Escape},
      {"f11", Key::F11},
      {"return", Key::Return},
  }};
  for (auto& [n, key] : kNamed)
    if (n == name) return key;
  if (name.size() == 1) {
    char c = name[0];
    // Relies on the letters being consecutive in Key: 'c' gives A + 2, which is C.
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
  }
  return std::nullopt;
}

}  // namespace engine
