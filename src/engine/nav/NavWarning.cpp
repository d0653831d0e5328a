/*
 * Puts the navigation prefix on a warning and passes it to the current engine's log.
 */
#include "engine/nav/NavWarning.h"

#include <string>

#include "engine/core/Engine.h"

namespace engine {

void navWarning(std::string_view line) {
  if (Engine::exists()) Engine::current().log().warn("navigation: " + std::string(line));
}

}  // namespace engine
