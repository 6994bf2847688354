// Texts to and from the UTF-16 of Java strings: every character survives the round trip, emoji
// included, and ill-formed input turns into U+FFFD instead of failing.
#include "engine/platform/utf16.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16Test, WellFormedTextsSurviveTheRoundTrip) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t units;  // UTF-16 code units
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"ASCII", "Banner", 6},
      {"Chinese", "未提供内评价", 6},
      {"an emoji is a surrogate pair", "Gift 🎁", 7},
      {"the last code point", "\xF4\x8F\xBF\xBF", 2},
      {"a NUL inside", std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string units = Utf16FromUtf8(c.text);
    EXPECT_EQ(units.size(), c.units);
    EXPECT_EQ(Utf8FromUtf16(units), c.text);
  }
  EXPECT_EQ(Utf16FromUtf8("🎁"), (std::u16string{0xD83C, 0xDF81}));
}

TEST(Utf16Test, IllFormedPartsBecomeReplacementCharacters) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::string utf8;
    std::string back;
  };
  const Case cases[] = {
      {"a stray continuation byte", "a\x80z", "a" + r + "z"},
      {"a truncated sequence at the end", "a\xF0\x9F\x8E", "a" + r},
      {"a truncated sequence before ASCII", "\xE6\x9Cz", r + "z"},
      {"an overlong form", "\xC0\xAF", r + r},
      {"an encoded surrogate", "\xED\xA0\x80", r + r + r},
      {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8FromUtf16(Utf16FromUtf8(c.utf8)), c.back);
  }
  // Unpaired surrogates from the Java side.
  EXPECT_EQ(Utf8FromUtf16(std::u16string{u'a', 0xD83C}), "a" + r);
  EXPECT_EQ(Utf8FromUtf16(std::u16string{0xDF81, u'b'}), r + "b");
  EXPECT_EQ(Utf8FromUtf16(std::u16string{0xD83C, 0xD83C, 0xDF81}), r + "🎁");
}

}  // namespace
}  // namespace engine
