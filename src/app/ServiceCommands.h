#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"

namespace app {

// Scenario commands that act on the simulated services as a player or an operator would:
//   ad close | ad watch | ad skip, consent accept | consent refuse, app pause | app resume,
//   remote set KEY VALUE, push message FROM.
// Returns nullopt when `words` is none of them; else the command's outcome (an error text,
// or nullopt inside on success).
std::optional<std::optional<std::string>> runServiceCommand(Session& session, const std::vector<std::string>& words);

}  // namespace app
