#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Files an engine module keeps in the data folder's cache (the navigation mesh, the
// synthesised sounds). The cache is only ever a shortcut: whatever cannot be read is built
// again by the caller.

enum class CacheRead { Ok, Missing, Unusable };

// Reads the whole of `file` into `bytes`. Missing when there is no such file; Unusable when it
// is not a plain file, is larger than `maxBytes` or cannot be read to its end.
CacheRead readCacheFile(const std::filesystem::path& file, std::uintmax_t maxBytes, std::vector<std::uint8_t>& bytes);

// Writes `bytes` to a temporary file beside `target` and renames it over `target`, so a
// reader never sees a half-written file. Creates the folder. Empty on success, else what went
// wrong, for the caller's log.
std::string writeCacheFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

}  // namespace engine
