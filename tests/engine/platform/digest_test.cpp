/*
 * Checks MD5 hex digests of text against known values, and digests of files against those of the
 * same bytes held in memory.
 */
#include "engine/platform/digest.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/temp_directory.hpp"

namespace engine {
namespace {

TEST(DigestTest, Md5KnownVectors) {
  struct Case {
    const char* text;
    const char* md5;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
  };
  for (const auto& c : cases) EXPECT_EQ(Md5Hex(c.text), c.md5) << '"' << c.text << '"';
}

TEST(DigestTest, Md5OfAFileMatchesItsBytesAcrossChunks) {
  TempDirectory dir;
  std::string big(200'000, '\0');
  // The pattern repeats every 251 bytes, a prime, so neighbouring blocks of a power-of-two size
  // differ, and a skipped or repeated block changes the digest.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
  std::ofstream(dir.path() / "big.bin", std::ios::binary) << big;
  // The temporary stream creates the file and closes it at the end of the statement.
  std::ofstream(dir.path() / "empty.bin", std::ios::binary);

  EXPECT_EQ(Md5FileHex(dir.path() / "big.bin"), Md5Hex(big));
  EXPECT_EQ(Md5FileHex(dir.path() / "empty.bin"), "d41d8cd98f00b204e9800998ecf8427e");
  // A file that cannot be found gives nullopt, which keeps it distinct from an empty file.
  EXPECT_EQ(Md5FileHex(dir.path() / "missing.bin"), std::nullopt);
}

}  // namespace
}  // namespace engine
