/*
 * Checks the two sources of random bytes: the scripted one by exact output, and the system one by
 * properties that chance would almost surely satisfy.
 */
#include "engine/platform/crypto_random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

TEST(CryptoRandomTest, ScriptedHandsOutBytesInOrderAcrossCallsThenZeros) {
  ScriptedCryptoRandom source(Bytes{1, 2, 3});
  source.Push(Bytes{4, 5});
  std::array<std::uint8_t, 2> first{};
  // The first fill leaves 3 unread, so this one takes 3, then the pushed 4 and 5, and gets zeros
  // for the two bytes left over.
  std::array<std::uint8_t, 5> second{};
  source.Fill(first);
  source.Fill(second);
  EXPECT_EQ(first, (std::array<std::uint8_t, 2>{1, 2}));
  EXPECT_EQ(second, (std::array<std::uint8_t, 5>{3, 4, 5, 0, 0}));
  EXPECT_EQ(source.remaining(), 0u);
}

TEST(CryptoRandomTest, NextUInt64ReadsEightBytesBigEndian) {
  ScriptedCryptoRandom source(Bytes{0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef});
  EXPECT_EQ(source.NextUInt64(), 0x0123456789abcdefull);
}

TEST(CryptoRandomTest, SystemSourceFillsWithFreshBytes) {
  SystemCryptoRandom source;
  std::array<std::uint8_t, 32> a{};
  std::array<std::uint8_t, 32> b{};
  source.Fill(a);
  source.Fill(b);
  auto zero = [](std::uint8_t x) { return x == 0; };
  // Chance alone would give 32 zero bytes, or two equal arrays, about once in 2^256 runs.
  EXPECT_FALSE(std::all_of(a.begin(), a.end(), zero));
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
