/*
 * Chooses the data folder anew on each call; an empty PATROL_DATA counts as unset.
 */
#include "content/city/DataFiles.h"

#include <cstdlib>

namespace content {

std::filesystem::path dataFile(std::string_view name) {
  const char* dir = std::getenv("PATROL_DATA");
  return std::filesystem::path(dir && *dir ? dir : PATROL_DEFAULT_DATA_DIR) / name;
}

}  // namespace content
