/*
 * Chooses the log level by the device's reachability at the moment of logging, so call it promptly
 * after the failure.
 */
#include "game/shell/ServiceFailureLog.h"

#include <string>

#include "engine/core/Engine.h"

namespace game {

void logServiceFailure(engine::Engine& engine, std::string_view line) {
  if (engine.device().reachability() == engine::Reachability::NotReachable)
    engine.log().debug(line);
  else
    engine.log().warn(line);
}

}  // namespace game
