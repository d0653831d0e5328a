/*
 * Reads and writes whole cache files, reporting file trouble through return values. The reader
 * checks kind and size before it allocates, then demands exactly that many bytes; on any result
 * but Ok the buffer is left empty. The writer fills a temporary file, closes it and only then
 * renames it, removing it if either step fails.
 */
#include "engine/core/CacheFile.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

namespace engine {

CacheRead readCacheFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  std::error_code error;
  const auto status = std::filesystem::status(file, error);
  // Tested before `error`, which a missing path may set as well.
  if (status.type() == std::filesystem::file_type::not_found) return CacheRead::Missing;
  if (error || status.type() != std::filesystem::file_type::regular) return CacheRead::Unusable;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > maxBytes) return CacheRead::Unusable;
  // C streams: a read error is a short count here, not an exception.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return CacheRead::Unusable;
  bytes.resize(static_cast<std::size_t>(size));
  // A file that shrank after file_size gives a short count and is refused.
  if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) {
    bytes.clear();
    return CacheRead::Unusable;
  }
  return CacheRead::Ok;
}

std::string writeCacheFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
  // The process id keeps two running games from writing the same temporary file.
  std::filesystem::path temporary = target;
  temporary += ".tmp" + std::to_string(::getpid());
  std::error_code error;
  // A failure here surfaces when the file below cannot be opened.
  std::filesystem::create_directories(target.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last buffered bytes, so a full disk still shows in the test below.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return "cannot write " + temporary.string();
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return "cannot replace " + target.string();
  }
  return {};
}

}  // namespace engine
