/*
 * Translates between PadInput values, their stored names and their display labels through one
 * table, which names() indexes by the enum's number and padInputFromName() scans row by row.
 */
#include "engine/input/Gamepad.h"

#include <array>

namespace engine {

namespace {

struct PadNames {
  std::string_view name, label;
};

// Rows must follow PadInput's order, since position alone ties a row to its value. A forgotten
// last row would still compile, with empty strings.
constexpr std::array<PadNames, static_cast<std::size_t>(PadInput::Count)> kPadNames{{
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"start", "Start"},
    {"back", "Back"},
    {"dpad_up", "D-pad up"},
    {"dpad_down", "D-pad down"},
    {"dpad_left", "D-pad left"},
    {"dpad_right", "D-pad right"},
    {"left_shoulder", "Left shoulder"},
    {"right_shoulder", "Right shoulder"},
    {"left_trigger", "Left trigger"},
    {"right_trigger", "Right trigger"},
    {"left_stick_left", "Left stick left"},
    {"left_stick_right", "Left stick right"},
    {"left_stick_up", "Left stick up"},
    {"left_stick_down", "Left stick down"},
    {"right_stick_left", "Right stick left"},
    {"right_stick_right", "Right stick right"},
    {"right_stick_up", "Right stick up"},
    {"right_stick_down", "Right stick down"},
}};

// A value outside the table, Count included, gets the static empty row, so the returned reference
// is valid for any input.
const PadNames& names(PadInput input) {
  static constexpr PadNames kNone{"", ""};
  const auto i = static_cast<std::size_t>(input);
  return i < kPadNames.size() ? kPadNames[i] : kNone;
}

}  // namespace

std::string_view padInputName(PadInput input) { return names(input).name; }

std::string_view padInputLabel(PadInput input) { return names(input).label; }

std::optional<PadInput> padInputFromName(std::string_view name) {
  for (std::size_t i = 0; i < kPadNames.size(); ++i)
    if (!name.empty() && kPadNames[i].name == name) return static_cast<PadInput>(i);
  return std::nullopt;
}

}  // namespace engine
