/*
 * Holds one path for the whole process, empty until set and created on first use by a
 * function-local static.
 */
#include "content/town/DataDirectory.h"

#include <utility>

namespace content {

namespace {
std::filesystem::path& stored() {
  static std::filesystem::path directory;
  return directory;
}
}  // namespace

void setDataDirectory(std::filesystem::path directory) { stored() = std::move(directory); }

const std::filesystem::path& dataDirectory() { return stored(); }

}  // namespace content
