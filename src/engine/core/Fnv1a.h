#pragma once
#include <cstddef>
#include <cstdint>

namespace engine::fnv1a {

inline constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;

// Continues the hash `h` over `size` bytes, so pieces can be hashed one after another.
inline std::uint64_t append(std::uint64_t h, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace engine::fnv1a
