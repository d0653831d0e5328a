// The byte coding of the binary files: varints and texts come out as the exact bytes the files
// hold, and a reader never reads past its bytes or takes a value that does not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "../BinaryFiles.h"
#include "engine/core/Bytes.h"

namespace {

using engine::ByteReader;
using engine::ByteWriter;

// `value` is written as `bytes` and read back from them, to their end.
template <class T>
void expectCoded(T value, const char* bytes, void (ByteWriter::*put)(T), T (ByteReader::*get)()) {
  ByteWriter w;
  (w.*put)(value);
  EXPECT_EQ(w.bytes, fromHex(bytes)) << value;
  ByteReader r(w.bytes);
  EXPECT_EQ((r.*get)(), value);
  EXPECT_TRUE(r.ok() && r.atEnd()) << value;
}

TEST(Bytes, VarintsAreSevenBitsAByteLowestFirst) {
  struct Case {
    std::uint64_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "00"},
      {1, "01"},
      {127, "7f"},
      {128, "80 01"},
      {300, "ac 02"},
      {16383, "ff 7f"},
      {16384, "80 80 01"},
      {std::numeric_limits<std::uint32_t>::max(), "ff ff ff ff 0f"},
      {std::numeric_limits<std::uint64_t>::max(), "ff ff ff ff ff ff ff ff ff 01"},
  };
  for (const Case& c : cases) expectCoded(c.value, c.bytes, &ByteWriter::putVarint, &ByteReader::varint);
}

TEST(Bytes, SignedVarintsKeepSmallNegativeNumbersShort) {
  struct Case {
    std::int64_t value;
    const char* bytes;
  };
  const Case cases[] = {
      {0, "00"},
      {-1, "01"},
      {1, "02"},
      {-64, "7f"},
      {64, "80 01"},
      {-1000, "cf 0f"},
      {std::numeric_limits<std::int64_t>::max(), "fe ff ff ff ff ff ff ff ff 01"},
      {std::numeric_limits<std::int64_t>::min(), "ff ff ff ff ff ff ff ff ff 01"},
  };
  for (const Case& c : cases) expectCoded(c.value, c.bytes, &ByteWriter::putSignedVarint, &ByteReader::signedVarint);
}

TEST(Bytes, TextsAreTheirLengthThenTheirBytes) {
  ByteWriter w;
  w.putText("Coins");
  w.putText("");
  w.put(std::uint16_t{0x0201});
  EXPECT_EQ(w.bytes, fromHex("05 43 6f 69 6e 73  00  01 02"));
  ByteReader r(w.bytes);
  EXPECT_EQ(r.text(5), "Coins");
  EXPECT_EQ(r.text(5), "");
  EXPECT_EQ(r.take<std::uint16_t>(), 0x0201);
  EXPECT_TRUE(r.ok() && r.atEnd());
}

// Whatever the bytes, a read that cannot be right fails, and the reader stays failed.
TEST(Bytes, AReadThatCannotBeRightFailsAndEveryLaterOneToo) {
  struct Case {
    const char* what;
    const char* bytes;
    std::function<void(ByteReader&)> read;
  };
  const Case cases[] = {
      {"a varint cut short", "80 80", [](ByteReader& r) { r.varint(); }},
      {"a varint of eleven bytes", "80 80 80 80 80 80 80 80 80 80 01", [](ByteReader& r) { r.varint(); }},
      {"a varint past 64 bits", "ff ff ff ff ff ff ff ff ff 02", [](ByteReader& r) { r.varint(); }},
      {"a text longer than allowed", "06 43 6f 69 6e 73 21", [](ByteReader& r) { r.text(5); }},
      {"a text longer than the bytes left", "09 43 6f", [](ByteReader& r) { r.text(100); }},
      {"a value past the end", "01 02 03", [](ByteReader& r) { r.take<std::uint32_t>(); }},
      {"a value found out of range", "07", [](ByteReader& r) { r.check(r.take<std::uint8_t>() < 5); }},
  };
  for (const Case& c : cases) {
    const Bytes bytes = fromHex(c.bytes);
    ByteReader r(bytes);
    c.read(r);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_EQ(r.take<std::uint8_t>(), 0) << c.what << ": a failed reader reads nothing more";
    EXPECT_EQ(r.varint(), 0u) << c.what;
    EXPECT_EQ(r.text(100), "") << c.what;
    EXPECT_FALSE(r.ok()) << c.what;
  }
}

}  // namespace
