/*
 * Maps keys to their stored names and player-facing labels, and names back to keys, through one
 * table indexed by the enum's numeric value. Both forward lookups share a bounds-checked accessor,
 * while the reverse lookup scans the table.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {

namespace {

struct KeyNames {
  std::string_view name, label;
};

constexpr auto kKeyCount = static_cast<std::size_t>(Key::Count);

// In Key's order.
constexpr std::array<KeyNames, kKeyCount> kKeyNames{{
    {"up", "Up"},           {"down", "Down"},         {"left", "Left"},           {"right", "Right"},
    {"space", "Space"},     {"page_up", "Page Up"},   {"page_down", "Page Down"}, {"left_shift", "Left Shift"},
    {"right_shift", "Right Shift"}, {"escape", "Escape"}, {"f11", "F11"},         {"return", "Return"},
    {"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}, {"e", "E"}, {"f", "F"}, {"g", "G"}, {"h", "H"},
    {"i", "I"}, {"j", "J"}, {"k", "K"}, {"l", "L"}, {"m", "M"}, {"n", "N"}, {"o", "O"}, {"p", "P"},
    {"q", "Q"}, {"r", "R"}, {"s", "S"}, {"t", "T"}, {"u", "U"}, {"v", "V"}, {"w", "W"}, {"x", "X"},
    {"y", "Y"}, {"z", "Z"},
    {"0", "0"}, {"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}, {"7", "7"},
    {"8", "8"}, {"9", "9"},
}};

const KeyNames& names(Key key) {
  // Key::Count and anything beyond it get two empty strings; a negative value converts to a huge
  // index and lands here too. Being static, it outlives the returned reference.
  static constexpr KeyNames kNone{"", ""};
  const auto i = static_cast<std::size_t>(key);
  return i < kKeyCount ? kKeyNames[i] : kNone;
}

}  // namespace

std::optional<Key> keyFromName(std::string_view name) {
  // A table with fewer rows than keys still compiles and leaves blank rows at the end, so an empty
  // name must be refused before it can match one.
  for (std::size_t i = 0; i < kKeyCount; ++i)
    if (!name.empty() && kKeyNames[i].name == name) return static_cast<Key>(i);
  return std::nullopt;
}

std::string_view keyName(Key key) { return names(key).name; }

std::string_view keyLabel(Key key) { return names(key).label; }

}  // namespace engine
