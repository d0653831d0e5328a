#pragma once
#include <optional>
#include <string_view>

namespace engine {

// Stick axes run -1..1 with +1 to the right and up (pushed forward); triggers run 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class GamepadButton {
  A, B, X, Y, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, LeftShoulder, RightShoulder,
  Count
};

// Anything on the gamepad that can stand behind a bound input, read as 0..1: a button, a
// trigger, or one direction of a stick. The buttons come first, in GamepadButton's order.
enum class PadInput {
  A, B, X, Y, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, LeftShoulder, RightShoulder,
  LeftTrigger, RightTrigger, LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  RightStickLeft, RightStickRight, RightStickUp, RightStickDown,
  Count
};

// Stored names ("a", "right_trigger", "left_stick_up") and what a player reads ("A",
// "Right trigger", "Left stick up").
std::string_view padInputName(PadInput input);
std::string_view padInputLabel(PadInput input);
std::optional<PadInput> padInputFromName(std::string_view name);

}  // namespace engine
