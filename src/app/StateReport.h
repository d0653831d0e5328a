#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace app {

// The game's state as one JSON line (automation's `state`).
std::string stateReport(engine::Engine& engine);

}  // namespace app
