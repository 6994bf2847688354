// Whether a text is plain ASCII, at every length and with the one high byte at every place:
// the check runs eight bytes at a time and then byte by byte.
#include "framework/io/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8IsAscii, AnyByteFrom0x80UpAnywhereMakesATextNotAscii) {
  for (std::size_t length = 0; length <= 25; ++length) {
    const std::string plain(length, '\x7F');
    EXPECT_TRUE(IsAscii(plain)) << "length " << length;
    for (std::size_t at = 0; at < length; ++at)
      for (const char high : {'\x80', '\xFF'}) {
        std::string text = plain;
        text[at] = high;
        EXPECT_FALSE(IsAscii(text)) << "length " << length << ", byte " << at;
      }
  }
  // A view into a longer text is judged on its own bytes.
  const std::string around = "\xC3" "abcdefghij" "\xC3";
  EXPECT_TRUE(IsAscii(std::string_view(around).substr(1, 10)));
}

}  // namespace
