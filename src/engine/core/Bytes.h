#pragma once
// Fields of a binary file (a cache file) in native byte order, written and read in order.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace engine {

class ByteWriter {
 public:
  template <class T>
  void put(const T& value) {
    putBytes(&value, sizeof value);
  }
  void putBytes(const void* data, std::size_t size) {
    const std::size_t at = bytes.size();
    bytes.resize(at + size);
    if (size) std::memcpy(bytes.data() + at, data, size);
  }
  std::vector<std::uint8_t> bytes;
};

// Any read past the end fails, and every later read fails too.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  template <class T>
  bool get(T& value) {
    return getBytes(&value, sizeof value);
  }
  bool getBytes(void* out, std::size_t size) {
    if (!ok_ || size > bytes_.size() - offset_) return ok_ = false;
    if (size) std::memcpy(out, bytes_.data() + offset_, size);
    offset_ += size;
    return true;
  }
  std::size_t remaining() const { return bytes_.size() - offset_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace engine
