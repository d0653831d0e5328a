#include "content/city/DataFiles.h"

#include <cstdlib>

#include "engine/core/ExecutablePath.h"

namespace content {

namespace {

// An installed game keeps its data beside its binary's folder (bin/../share/patrol-city), so
// it runs from any prefix and any working directory; a build tree reads the source tree's.
std::filesystem::path shippedDataDirectory() {
  static const std::filesystem::path dir = [] {
    if (auto exeDir = engine::executableDirectory()) {
      const std::filesystem::path installed = *exeDir / PATROL_INSTALLED_DATA_DIR;
      std::error_code ec;
      if (std::filesystem::is_regular_file(installed / "levels.json", ec)) return installed.lexically_normal();
    }
    return std::filesystem::path(PATROL_DEFAULT_DATA_DIR);
  }();
  return dir;
}

}  // namespace

std::filesystem::path dataFile(std::string_view name) {
  const char* dir = std::getenv("PATROL_DATA");
  return dir && *dir ? std::filesystem::path(dir) / name : shippedDataFile(name);
}

std::filesystem::path shippedDataFile(std::string_view name) { return shippedDataDirectory() / name; }

}  // namespace content
