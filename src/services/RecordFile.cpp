/*
 * Appends lines to a file that is opened and closed on each call; an empty directory leaves the
 * path empty, which turns writing off.
 */
#include "services/RecordFile.h"

#include <fstream>

namespace services {

RecordFile::RecordFile(const std::filesystem::path& directory, const std::string& name) {
  if (!directory.empty()) path_ = directory / name;
}

void RecordFile::append(const std::string& jsonLine) {
  if (path_.empty()) return;
  std::ofstream out(path_, std::ios::app);
  out << jsonLine << '\n';
}

}  // namespace services
