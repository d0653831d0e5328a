#pragma once
// Whole binary files for the cache tests: read, written, and damaged on purpose.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/core/Fnv1a.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Cache files end with an FNV-1a checksum of everything before it: this makes it good again
// after a change, as a file damaged on purpose would have it.
inline void resign(Bytes& file) {
  if (file.size() < sizeof(std::uint64_t)) return;
  const std::size_t body = file.size() - sizeof(std::uint64_t);
  const std::uint64_t sum = engine::fnv1a::append(engine::fnv1a::kOffsetBasis, file.data(), body);
  std::memcpy(file.data() + body, &sum, sizeof sum);
}

// "50 41 ff" (spaces anywhere, or none) as its bytes: a file written out in a test.
inline Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  int high = -1;
  for (char c : hex) {
    if (c == ' ' || c == '\n') continue;
    const int nibble = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    if (high < 0) {
      high = nibble;
    } else {
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
      high = -1;
    }
  }
  return bytes;
}
