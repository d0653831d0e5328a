#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One injection into the input module, as the platform or automation made it: enough to make
// it again (a recording played back) with the same effect on every later frame.
struct InputEvent {
  enum class Kind : std::uint8_t { Key, Pointer, MouseDelta, PadConnected, PadButton, PadAxis, Count };
  Kind kind = Kind::Key;
  int code = 0;     // the Key, the pointer id, the GamepadButton or the GamepadAxis
  bool down = false;  // Key, Pointer, PadButton: held; PadConnected: connected
  Vec2 value{0.0f};   // Pointer: pixels; MouseDelta: pixels moved; PadAxis: x is the value

  bool operator==(const InputEvent&) const = default;
};

}  // namespace engine
