#pragma once
#include <filesystem>
#include <string_view>

namespace content {

// A file of the game's data folder: $PATROL_DATA when set (tests, installs elsewhere),
// else the source tree's data/.
std::filesystem::path dataFile(std::string_view name);

}  // namespace content
