// The masked integer computes like a plain 32-bit int, keeps its value across mask changes
// and never holds the plain value in memory.
#include "framework/utils/ah_int.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "app/boot/register_game_components.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "framework/utils/ah_int_self_check.hpp"

namespace {

class AHIntTest : public ::testing::Test {
 protected:
  // The default mask is process-wide: every test leaves it as it found it.
  ~AHIntTest() override { AHInt::cryptoKey = savedKey_; }
  // Read when the fixture is constructed, before the test body can change the mask. The destructor
  // puts it back even when an ASSERT ends the test early.
  std::int32_t savedKey_ = AHInt::cryptoKey;
};

TEST_F(AHIntTest, ArithmeticIsThatOfAPlainIntWrappingAt32Bits) {
  // Overflow in plain signed C++ arithmetic is undefined, so the wrapping rows hold only while
  // AHInt avoids it. 65536 * 65536 is 2^32, whose low 32 bits are 0; INT_MIN * -1 is 2^31, which
  // wraps back to INT_MIN. Division needs its own handling of -1 and 0, as both can trap on a
  // plain int.
  struct Case {
    const char* name;
    AHInt result;
    std::int32_t expected;
  } cases[] = {
      {"1 + 2 + 3", AHInt(1) + AHInt(2) + AHInt(3), 6},
      {"AHInt + int", AHInt(40) + 2, 42},
      {"int - AHInt", 2 - AHInt(40), -38},
      {"product", AHInt(-7) * 6, -42},
      {"truncating division", AHInt(-7) / 2, -3},
      {"int / AHInt", 7 / AHInt(-2), -3},
      {"INT_MAX + 1 wraps", AHInt(INT_MAX) + 1, INT_MIN},
      {"INT_MIN - 1 wraps", AHInt(INT_MIN) - 1, INT_MAX},
      {"product wraps", AHInt(65536) * AHInt(65536), 0},
      {"INT_MIN * -1 wraps", AHInt(INT_MIN) * -1, INT_MIN},
      {"INT_MIN / -1 wraps", AHInt(INT_MIN) / -1, INT_MIN},
      {"division by zero is refused", AHInt(5) / 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<std::int32_t>(c.result), c.expected);
    EXPECT_EQ(c.result.hiddenValue, c.expected ^ AHInt::cryptoKey) << "held masked";
  }
}

TEST_F(AHIntTest, IncrementDecrementAndComparisons) {
  AHInt a = INT_MAX;
  // The postfix form returns the old value while a itself wraps to INT_MIN; the prefix decrement
  // below wraps it back.
  EXPECT_EQ(static_cast<int>(a++), INT_MAX);
  EXPECT_EQ(a.v(), INT_MIN);
  EXPECT_EQ((--a).v(), INT_MAX);
  EXPECT_TRUE(AHInt(1) < AHInt(2));
  EXPECT_TRUE(AHInt(2) <= 2);
  EXPECT_TRUE(AHInt(-1) > INT_MIN);
  EXPECT_FALSE(AHInt(3) >= AHInt(4));
  EXPECT_TRUE(AHInt(9).Equals(AHInt(9)));
  EXPECT_EQ(AHInt(-12).ToString(), "-12");
  // Two separate objects with the same value must hash alike, to agree with Equals.
  EXPECT_EQ(AHInt(77).GetHashCode(), AHInt(77).GetHashCode());
}

// 10 * 1.55 is 15.5 and becomes 15; -15.5 becomes -15, not -16. Products beyond the int range stop
// at INT_MAX or INT_MIN, and NaN gives 0. Casting such floats straight to int is undefined in C++,
// so the limits must be applied before the cast.
TEST_F(AHIntTest, ScalingTruncatesTowardZeroAndSaturates) {
  struct Case {
    std::int32_t value;
    float factor;
    std::int32_t expected;
  } cases[] = {
      {10, 1.55f, 15},      {-10, 1.55f, -15},          {100, 0.3f, 30},
      {INT_MAX, 2.0f, INT_MAX}, {INT_MIN, 2.0f, INT_MIN}, {5, std::numeric_limits<float>::quiet_NaN(), 0},
      {5, std::numeric_limits<float>::infinity(), INT_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " * " + std::to_string(c.factor));
    EXPECT_EQ(AHInt(c.value) * c.factor, c.expected);
  }
}

TEST_F(AHIntTest, AValueKeepsItsPlainValueWhenTheMaskChanges) {
  AHInt::cryptoKey = 0x11111111;
  AHInt stored = 1234;
  EXPECT_EQ(stored.hiddenValue, 1234 ^ 0x11111111);
  // Changes the shared mask while stored still holds bits made with the old one. Reading those
  // bits with the new mask would give 1234 ^ 0x1E1E1E1E, so the value has to be read with the mask
  // it was written under.
  ASSERT_TRUE(AHInt::SetNewCryptoKey(0x0F0F0F0F));
  EXPECT_EQ(stored.v(), 1234);
  EXPECT_EQ(stored.GetEncrypted(), 1234 ^ 0x0F0F0F0F) << "re-masked with the new mask";
  EXPECT_EQ(stored.v(), 1234);
  EXPECT_EQ((++stored).v(), 1235);
  // Takes bits that are already masked with the current mask: 5 ^ 0x0F0F0F0F goes in and v() reads
  // 5.
  stored.SetEncrypted(5 ^ 0x0F0F0F0F);
  EXPECT_EQ(stored.v(), 5);
  EXPECT_EQ(AHInt::EncryptDecrypt(7), 7 ^ 0x0F0F0F0F);
  EXPECT_EQ(AHInt::EncryptDecrypt(7, 0), 7 ^ 0x0F0F0F0F);
  // An explicit mask is used in place of the shared one: 7 ^ 3 = 4.
  EXPECT_EQ(AHInt::EncryptDecrypt(7, 3), 4);
}

TEST_F(AHIntTest, AMaskOfZeroIsRefusedAndADefaultValueReadsZero) {
  engine::World world;
  engine::LogCapture log(world.log());
  const std::int32_t key = AHInt::cryptoKey;
  // XOR with 0 changes nothing, so such a mask would leave values in plain sight. The refusal must
  // also leave the old mask in force.
  EXPECT_FALSE(AHInt::SetNewCryptoKey(0));
  EXPECT_EQ(AHInt::cryptoKey, key);
  EXPECT_TRUE(log.Contains("refused"));
  AHInt fresh;
  EXPECT_EQ(fresh.v(), 0);
  EXPECT_NE(fresh.hiddenValue, 0) << "even 0 is held masked";
  // Drops the refusal message, so the check below sees only what the division logs.
  log.Clear();
  EXPECT_EQ((AHInt(1) / AHInt(0)).v(), 0);
  EXPECT_TRUE(log.Contains("division by zero"));
}

TEST_F(AHIntTest, TheDiagnosticComponentThatASceneCarriesLogsTheMaskedSum) {
  engine::World world;
  engine::LogCapture log(world.log());
  // The scene names its component by the string "Test", so the registry must know that name before
  // Instantiate runs.
  RegisterGameComponents(world.Get<engine::ComponentRegistry>());
  ASSERT_NE(engine::Instantiate(world, nlohmann::json::parse(R"({"name": "check", "components": [{"type": "Test"}]})")),
            nullptr);
  world.Frame();
  // A second frame shows that the sum is logged once and not per frame.
  world.Frame();
  EXPECT_EQ(log.Count("[AHIntTest] : 6"), 1);
}

}  // namespace
