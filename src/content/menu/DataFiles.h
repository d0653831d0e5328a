#pragma once
#include <filesystem>
#include <string_view>

namespace content::menu {

// A file of the game's data folder: $PATROL_DATA when set, else the folder of the build.
std::filesystem::path dataFile(std::string_view name);

}  // namespace content::menu
