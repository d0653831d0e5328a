/*
 * Joins a name to the data folder; an empty PATROL_DATA counts as unset, and whether the file
 * exists is not checked.
 */
#include "content/menu/DataFiles.h"

#include <cstdlib>

namespace content::menu {

std::filesystem::path dataFile(std::string_view name) {
  const char* dir = std::getenv("PATROL_DATA");
  return std::filesystem::path(dir && *dir ? dir : PATROL_DEFAULT_DATA_DIR) / name;
}

}  // namespace content::menu
