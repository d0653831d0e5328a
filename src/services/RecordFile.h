#pragma once
#include <filesystem>
#include <string>

namespace services {

// A JSON-lines file in the data directory that a simulator appends what it "sent" to, one
// line per record, flushed at once. Without a directory nothing is written.
class RecordFile {
 public:
  RecordFile() = default;
  RecordFile(const std::filesystem::path& directory, const std::string& name);
  void append(const std::string& jsonLine);
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace services
