#pragma once

namespace engine {

// Stick axes run -1..1 with +1 to the right and up (pushed forward); triggers run 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class GamepadButton {
  A, B, X, Y, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, LeftShoulder, RightShoulder,
  Count
};

}  // namespace engine
