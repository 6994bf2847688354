/*
 * Packs byte strings with Gzip, unpacks them with Inflate, and compares the result or the error
 * text. Two generators supply the extremes, data that packs very well and data that hardly packs
 * at all. The failure tests start from a valid stream and cut, flip or extend it, so each case
 * differs from good input in one known way. Errors are matched by a fragment of their text, so
 * rewording a message in the implementation can break these tests.
 */
#include "engine/platform/gzip.hpp"

#include <gtest/gtest.h>

#include "engine/platform/random.hpp"
#include "tests/engine/platform/hex.hpp"

namespace engine {
namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
Bytes Noise(std::size_t size) {
  Random random(7);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random.NextUInt());
  return bytes;
}

Bytes Repetitive(std::size_t size) {
  Bytes bytes(size);
  // The literal has ten characters, so the index stays at 0 to 9 and does not reach its
  // terminating null.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>("level row "[i % 10]);
  return bytes;
}

TEST(GzipTest, RoundTripsEmptySmallLargeAndIncompressible) {
  for (const Bytes& original : {Bytes{}, Bytes{'x'}, Repetitive(1 << 20), Noise(200'000)}) {
    Bytes packed = Gzip(original);
    // A gzip header takes at least 10 bytes and the trailer 8, hence 18 even for empty input.
    ASSERT_GE(packed.size(), 18u);  // header and trailer at least
    EXPECT_EQ(packed[0], 0x1f);
    EXPECT_EQ(packed[1], 0x8b);
    Result<Bytes> unpacked = Inflate(packed);
    ASSERT_TRUE(unpacked.ok()) << unpacked.error();
    EXPECT_EQ(*unpacked, original);
  }
}

TEST(GzipTest, ReadsZlibStreamsAndJoinedGzipMembers) {
  // A zlib stream lacks the 1f 8b magic, so the same Inflate has to accept both formats.
  Result<Bytes> zlib = Inflate(test::FromHex("789ccb48cdc9c90700062c0215"));
  ASSERT_TRUE(zlib.ok()) << zlib.error();
  EXPECT_EQ(ToText(*zlib), "hello");

  Bytes joined = Gzip(AsBytes("grid"));
  Bytes second = Gzip(AsBytes("blade"));
  // Gzip allows whole members back to back, and the output is their contents joined, so Inflate
  // must not stop at the first trailer.
  joined.insert(joined.end(), second.begin(), second.end());
  Result<Bytes> both = Inflate(joined);
  ASSERT_TRUE(both.ok()) << both.error();
  EXPECT_EQ(ToText(*both), "gridblade");
}

TEST(GzipTest, CapIsInclusive) {
  Bytes original = Repetitive(100'000);
  Bytes packed = Gzip(original);
  EXPECT_TRUE(Inflate(packed, original.size()).ok());
  // With a cap of 99,999 the 100,000 bytes are one too many, and the result is an error rather
  // than shortened data.
  Result<Bytes> over = Inflate(packed, original.size() - 1);
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.error().find("cap"), std::string::npos) << over.error();
}

TEST(GzipTest, BombStopsAtTheCap) {
  Bytes packed = Gzip(Bytes(32u << 20, 0));  // 32 MiB of zeros packs to ~32 KiB
  ASSERT_LT(packed.size(), 100'000u);
  Result<Bytes> out = Inflate(packed, 1u << 20);
  ASSERT_FALSE(out.ok());
  EXPECT_NE(out.error().find("cap"), std::string::npos) << out.error();
}

struct BadInput {
  const char* name;
  Bytes data;
  const char* errorFragment;
};

TEST(GzipTest, RejectsBadInputWithAReason) {
  Bytes good = Gzip(Repetitive(50'000));
  // Noise stays about as long when packed, so its middle byte lies well inside the payload.
  Bytes noisy = Gzip(Noise(4'000));
  auto cut = [](const Bytes& b, std::size_t keep) { return Bytes(b.begin(), b.begin() + static_cast<long>(keep)); };
  // The array comes in by value, so the shared original stays intact, and XOR with a nonzero value
  // is sure to change the byte.
  auto flip = [](Bytes b, std::size_t at) {
    b[at] ^= 0x55;
    return b;
  };
  Bytes trailing = good;
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});

  // The last eight bytes of a gzip member are a four-byte CRC followed by a four-byte length.
  // Counting from the end, 6 therefore hits the CRC and 2 the length, while cutting 8 removes
  // exactly the trailer.
  const BadInput cases[] = {
      {"empty", {}, "empty"},
      {"plain text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "corrupt"},
      {"header only", cut(good, 10), "truncated"},
      {"cut in half", cut(good, good.size() / 2), "truncated"},
      {"trailer missing", cut(good, good.size() - 8), "truncated"},
      {"last byte missing", cut(good, good.size() - 1), "truncated"},
      {"bad magic", flip(good, 0), "corrupt"},
      {"payload byte flipped", flip(noisy, noisy.size() / 2), "corrupt"},
      {"crc flipped", flip(good, good.size() - 6), "corrupt"},
      {"size flipped", flip(good, good.size() - 2), "corrupt"},
      {"garbage after the stream", trailing, "after the stream"},
  };
  for (const auto& c : cases) {
    Result<Bytes> out = Inflate(c.data);
    ASSERT_FALSE(out.ok()) << c.name;
    EXPECT_NE(out.error().find(c.errorFragment), std::string::npos) << c.name << ": " << out.error();
  }
}

}  // namespace
}  // namespace engine
