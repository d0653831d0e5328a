#pragma once
// Fields of a binary file (a cache file, a replay), written and read in order: fixed-size values
// in native byte order, varints (seven bits a byte, the lowest first, the top bit set on every
// byte but the last; signed ones zigzagged, so that small negative numbers stay short too) and
// texts (a varint byte count, then the bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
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
  void putVarint(std::uint64_t value) {
    while (value >= kMoreBit) {
      bytes.push_back(static_cast<std::uint8_t>(value | kMoreBit));
      value >>= kBitsPerByte;
    }
    bytes.push_back(static_cast<std::uint8_t>(value));
  }
  void putSignedVarint(std::int64_t value) {
    putVarint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
  }
  void putText(std::string_view text) {
    putVarint(text.size());
    putBytes(text.data(), text.size());
  }
  std::vector<std::uint8_t> bytes;

  static constexpr unsigned kBitsPerByte = 7;  // of a varint
  static constexpr std::uint8_t kMoreBit = 0x80;
};

// Any read past the end fails, and so does a value the caller finds out of range (check); once
// one read has failed, every later read fails too. The forms that return their value give the
// type's zero for a failed read: test ok() once a whole record is read.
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
  template <class T>
  T take() {
    T value{};
    return get(value) ? value : T{};
  }
  // A varint of more than 64 bits fails.
  std::uint64_t varint() {
    std::uint64_t value = 0;
    for (unsigned shift = 0; shift < 64; shift += ByteWriter::kBitsPerByte) {
      const auto byte = take<std::uint8_t>();
      const std::uint64_t bits = byte & ~ByteWriter::kMoreBit;
      if (!ok_ || (bits << shift) >> shift != bits) return fail(), 0;
      value |= bits << shift;
      if (!(byte & ByteWriter::kMoreBit)) return value;
    }
    return fail(), 0;
  }
  std::int64_t signedVarint() {
    const std::uint64_t zigzag = varint();
    return static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
  }
  // A text longer than `maxBytes` fails.
  std::string text(std::size_t maxBytes) {
    const std::uint64_t size = varint();
    if (!ok_ || size > maxBytes || size > remaining()) return fail(), std::string();
    std::string s(reinterpret_cast<const char*>(bytes_.data() + offset_), static_cast<std::size_t>(size));
    offset_ += s.size();
    return s;
  }

  std::size_t remaining() const { return bytes_.size() - offset_; }
  bool atEnd() const { return offset_ == bytes_.size(); }
  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  // Fails unless `valid`: for a value read that no writer gives.
  void check(bool valid) {
    if (!valid) ok_ = false;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

}  // namespace engine
