#include "content/city/DataFiles.h"

#include <cstdlib>

namespace content {

std::filesystem::path dataFile(std::string_view name) {
  const char* dir = std::getenv("PATROL_DATA");
  return dir && *dir ? std::filesystem::path(dir) / name : shippedDataFile(name);
}

std::filesystem::path shippedDataFile(std::string_view name) { return std::filesystem::path(PATROL_DEFAULT_DATA_DIR) / name; }

}  // namespace content
