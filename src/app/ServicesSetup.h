#pragma once
#include <filesystem>

#include "engine/core/Engine.h"

namespace app {

// Plugs the simulated outside services into the engine, as `services.json` in the data
// directory sets them (written with the defaults when missing). Their records
// (analytics.jsonl, revenue.jsonl) go to the same directory, or nowhere when not `keepsRecords`
// (a recorded run played again reports nothing as the player's).
void plugInServices(engine::Engine& engine, const std::filesystem::path& dataDir, bool keepsRecords = true);

}  // namespace app
