#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// The folder of the running program, where the system can tell it.
std::optional<std::filesystem::path> executableDirectory();

}  // namespace engine
