/*
 * Finds the program's folder through the Linux link /proc/self/exe; a failed read gives nullopt
 * instead of throwing.
 */
#include "engine/core/ExecutablePath.h"

namespace engine {

std::optional<std::filesystem::path> executableDirectory() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  return exe.parent_path();
}

}  // namespace engine
