#pragma once
#include <filesystem>
#include <string_view>

namespace content {

// A file of the game's data folder: $PATROL_DATA when set (tests, installs elsewhere),
// else the shipped one.
std::filesystem::path dataFile(std::string_view name);
// The file as the game ships it (the source tree's data/).
std::filesystem::path shippedDataFile(std::string_view name);

}  // namespace content
