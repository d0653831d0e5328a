#pragma once
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Key.h"

namespace engine {

// The keys and gamepad inputs behind one side of a virtual axis or one virtual button.
struct InputBinding {
  std::vector<Key> keys;
  std::vector<PadInput> pads;
};

}  // namespace engine
