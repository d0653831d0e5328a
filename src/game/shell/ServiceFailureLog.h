#pragma once
#include <string_view>

namespace engine {
class Engine;
}

namespace game {

// Reports a failed call to an outside service. Offline the failure is what the player chose
// (or what the device's network allows), so it is a debug line; online it is a warning.
void logServiceFailure(engine::Engine& engine, std::string_view line);

}  // namespace game
