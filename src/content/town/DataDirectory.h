#pragma once
#include <filesystem>

namespace content {

// Where the game may keep what it makes for itself between runs (the navigation mesh cache),
// beside the save file. Empty until the app sets it; scenes then keep nothing on disk.
void setDataDirectory(std::filesystem::path directory);
const std::filesystem::path& dataDirectory();

}  // namespace content
