#include "engine/platform/base64.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Base64Test, Rfc4648Vectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded) << c.plain;
    Result<Bytes> decoded = Base64Decode(c.encoded);
    ASSERT_TRUE(decoded.ok()) << c.encoded << ": " << decoded.error();
    EXPECT_EQ(ToText(*decoded), c.plain);
  }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryPaddingLength) {
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(i);
  for (std::size_t n : {254u, 255u, 256u}) {
    Bytes data(all.begin(), all.begin() + static_cast<long>(n));
    std::string text = Base64Encode(data);
    EXPECT_EQ(text.size(), (n + 2) / 3 * 4);
    Result<Bytes> back = Base64Decode(text);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, data) << n;
  }
}

TEST(Base64Test, RejectsInvalidText) {
  const char* cases[] = {
      "Zg=",         // not whole groups
      "Zm9vY",       // not whole groups
      "Zm9v!A==",    // outside the alphabet
      "Zm9v-_==",    // URL-safe alphabet is not this one
      "Z===",        // too much padding
      "====",        // padding only
      "=Zg=",        // padding first
      "Zg==Zg==",    // padding in the middle
      " Zg=",        // white space
      "Zm9vYmFy\n",  // trailing new line
  };
  for (const char* text : cases) EXPECT_FALSE(Base64Decode(text).ok()) << '"' << text << '"';
  std::string withNul("Zm\0v", 4);
  EXPECT_FALSE(Base64Decode(withNul).ok());
}

}  // namespace
}  // namespace engine
