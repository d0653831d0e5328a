#pragma once
// What the cache fuzz targets share: the fuzzer's bytes as a whole cache file (as they come and
// with the checksum made good), then as changes to a good file under a checksum made good
// again, so the reader's checks behind the checksum are reached too.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../tests/BinaryFiles.h"

// `use` reads one candidate file. The changes are pairs of (where, value); the last byte is a
// new length when the count of bytes leaves one over.
template <class Use>
void fuzzCacheFile(const std::uint8_t* data, std::size_t size, const std::vector<std::uint8_t>& good, Use use) {
  std::vector<std::uint8_t> raw(data, data + size);
  use(raw);
  resign(raw);
  use(raw);
  std::vector<std::uint8_t> file = good;
  for (std::size_t i = 0; i + 4 < size; i += 5) {
    std::uint32_t at = 0;
    std::memcpy(&at, data + i, sizeof at);
    if (!file.empty()) file[at % file.size()] = data[i + 4];
  }
  if (size % 5 == 1 && !file.empty()) file.resize(data[size - 1] * file.size() / 255);
  resign(file);
  use(file);
}
