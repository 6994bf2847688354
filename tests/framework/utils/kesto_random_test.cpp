// KestoUtils' random integers: a fresh generator per draw, seeded from four crypto bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/platform/crypto_random.hpp"
#include "engine/platform/random.hpp"
#include "framework/utils/kesto_utils.hpp"

namespace {

using engine::World;

// Feeds chosen crypto bytes to KestoUtils and compares the results with an engine::Random given
// the same seed. Tests that queue nothing get seed 0 for each draw.
class KestoRandom : public ::testing::Test {
 protected:
  engine::ScriptedCryptoRandom& crypto() { return *world_.services().scriptedCryptoRandom(); }
  // The next RandomInt is seeded with `seed`.
  void QueueSeed(std::uint32_t seed) {
    // Lowest byte first, the order GetRandomSeed reads: 0x12345678 is pushed as 78 56 34 12.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(seed >> 8),
                                   static_cast<std::uint8_t>(seed >> 16), static_cast<std::uint8_t>(seed >> 24)};
    crypto().Push(bytes);
  }
  // What a generator seeded with `seed` draws first below a power-of-two span.
  static std::uint32_t FirstDraw(std::uint32_t seed, std::uint32_t span) {
    // A power of two divides 2^32 evenly, so the plain remainder is unbiased and can serve as the
    // expected value. The range 10..17 has a span of 8, which gives 10 plus this result.
    engine::Random generator(seed);
    return generator.NextUInt() % span;
  }

  World world_;
};

TEST_F(KestoRandom, SeedIsFourCryptoBytesLittleEndianSigned) {
  const std::uint8_t a[] = {0x78, 0x56, 0x34, 0x12};
  const std::uint8_t b[] = {0x01, 0x00, 0x00, 0x80};
  crypto().Push(a);
  crypto().Push(b);
  EXPECT_EQ(KestoUtils::GetRandomSeed(), 0x12345678);
  // The bytes 01 00 00 80 make 0x80000001, which read as a signed int is -2147483648 + 1.
  EXPECT_EQ(KestoUtils::GetRandomSeed(), -2147483647);
  EXPECT_EQ(crypto().remaining(), 0u);
}

TEST_F(KestoRandom, EachCallSeedsAFreshGeneratorFromTheNextFourBytes) {
  // Covers zero, seeds with the top bit set, and 7 twice, since a repeated seed must give the same
  // value again later on.
  const std::uint32_t kSeeds[] = {0, 1, 7, 0xdeadbeef, 0x80000000, 12345, 7};
  // All seeds are queued up front, and the second loop relies on their being used in the same
  // order.
  for (std::uint32_t seed : kSeeds) QueueSeed(seed);
  for (std::uint32_t seed : kSeeds) {
    const std::size_t before = crypto().remaining();
    EXPECT_EQ(KestoUtils::RandomInt(10, 17), static_cast<int>(10 + FirstDraw(seed, 8))) << seed;
    // remaining() counts bytes, so one seed takes four off it.
    EXPECT_EQ(crypto().remaining(), before - 4) << "one seed per call";
  }
}

TEST_F(KestoRandom, SameSeedSameValueAndTheWorldGeneratorIsUntouched) {
  for (int i = 0; i < 3; ++i) QueueSeed(424242);
  const int first = KestoUtils::RandomInt(0, 1000);
  EXPECT_EQ(KestoUtils::RandomInt(0, 1000), first);
  EXPECT_EQ(KestoUtils::RandomInt(0, 1000), first);
  // The world's first draw equals that of a new generator with the same seed only if nothing was
  // drawn from the world's generator before.
  engine::Random fresh(engine::Services::kTestSeed);
  EXPECT_EQ(world_.random().NextUInt(), fresh.NextUInt()) << "RandomInt never draws from the world's generator";
}

TEST_F(KestoRandom, BoundsAreInclusiveAndMayComeInEitherOrder) {
  struct BoundsCase {
    int min, max;
  };
  // Includes a single value, a reversed pair, a range across zero, and ranges touching both ends
  // of int, where careless span arithmetic would overflow.
  const BoundsCase kCases[] = {{3, 3}, {0, 1}, {2, 5}, {5, 2}, {-3, 3}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 2}};
  for (const BoundsCase& c : kCases) {
    const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    std::set<int> seen;
    // The widest case has 7 values, so 400 seeds leave ample room for each of them to appear.
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
      // The multiplication wraps modulo 2^32 and spreads neighbouring seeds apart. The factor is
      // odd, so different inputs stay different.
      QueueSeed(seed * 2654435761u);
      const int v = KestoUtils::RandomInt(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << ".." << c.max;
      ASSERT_LE(v, hi) << c.min << ".." << c.max;
      seen.insert(v);
    }
    // Inclusive count: -3..3 has 3 + 3 + 1 = 7 values. It is widened before the subtraction so
    // that the arithmetic is not done in int.
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(hi) - lo + 1)
        << "every value of " << c.min << ".." << c.max << " comes up";
  }
}

TEST_F(KestoRandom, TheWholeIntRangeIsOneDraw) {
  QueueSeed(99);
  engine::Random generator(99u);
  // The span is 2^32, which does not fit in 32 bits, so the raw draw is used as the offset. The
  // sum needs 64 bits on the way, and the largest draw, 4294967295, lands exactly on INT_MAX.
  const std::int64_t expected = std::int64_t{INT_MIN} + generator.NextUInt();
  EXPECT_EQ(KestoUtils::RandomInt(INT_MIN, INT_MAX), static_cast<int>(expected));
}

TEST_F(KestoRandom, ZeroAndOneComeEquallyOften) {
  int ones = 0;
  for (std::uint32_t seed = 0; seed < 4000; ++seed) {
    QueueSeed(seed);
    ones += KestoUtils::RandomInt(0, 1);
  }
  // For 4000 fair draws the standard deviation is about 32, so 150 allows more than four of them.
  // The seeds are fixed, so the result does not vary from run to run.
  EXPECT_NEAR(ones, 2000, 150);
}

TEST_F(KestoRandom, HitAndTheSignedDrawUseTheFirstDrawAsTheCoin) {
  // Seeds whose first draw below 2 is 0 and 1.
  std::uint32_t heads = 0, tails = 0;
  while (FirstDraw(heads, 2) != 0) ++heads;
  while (FirstDraw(tails, 2) != 1) ++tails;

  QueueSeed(heads);
  // A first draw of 0 is a miss and 1 is a hit.
  EXPECT_FALSE(KestoUtils::Hit());
  QueueSeed(tails);
  EXPECT_TRUE(KestoUtils::Hit());

  QueueSeed(heads);  // the coin, drawn first: 0 negates
  QueueSeed(tails);
  // Two seeds are used, one for the coin and one for the value. The range 4..4 leaves the value no
  // choice, so the sign alone depends on the seeds.
  EXPECT_EQ(KestoUtils::RandomIntOPP(4, 4), -4);
  QueueSeed(tails);
  QueueSeed(heads);
  EXPECT_EQ(KestoUtils::RandomIntOPP(4, 4), 4);
  // The coin says negate, and 2147483648 does not fit in an int.
  QueueSeed(heads);
  QueueSeed(heads);
  EXPECT_EQ(KestoUtils::RandomIntOPP(INT_MIN, INT_MIN), INT_MAX) << "the negation of INT_MIN saturates";
}

// ---------------------------------------------------------------- draws without repeats

TEST_F(KestoRandom, NotRepeatCyclesThroughTheRangeThenStartsOver) {
  // The caller owns the memory of what was drawn. The same set must be passed to each call of a
  // cycle.
  std::set<int> set;
  for (int cycle = 0; cycle < 3; ++cycle) {
    // A multiset keeps duplicates, so a value drawn twice in one cycle would fail the comparison.
    std::multiset<int> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(KestoUtils::RandomIntNotRepeat(1, 3, set));
    EXPECT_EQ(drawn, (std::multiset<int>{1, 2, 3})) << "cycle " << cycle;
    EXPECT_EQ(set.size(), 3u);
  }
  KestoUtils::RandomIntNotRepeat(1, 3, set);
  EXPECT_EQ(set.size(), 1u) << "the fourth call empties the full set first";
}

TEST_F(KestoRandom, NotRepeatEndsEvenWhenEverySeedIsTheSame) {
  // No bytes queued: every seed is 0, so redrawing until a free value comes would never end.
  std::set<int> set;
  std::vector<int> drawn;
  // Ten draws for ten values leave no room for a repeat, so each call has to choose among the
  // values still free.
  for (int i = 0; i < 10; ++i) drawn.push_back(KestoUtils::RandomIntNotRepeat(0, 9, set));
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(KestoRandom, NotRepeatCountsOnlyMembersOfTheRange) {
  // Three members, as many as the range 1..3 has values, but only 2 lies inside it. That leaves 1
  // and 3 free.
  std::set<int> set = {-5, 2, 100};
  std::set<int> drawn;
  drawn.insert(KestoUtils::RandomIntNotRepeat(1, 3, set));
  drawn.insert(KestoUtils::RandomIntNotRepeat(1, 3, set));
  EXPECT_EQ(drawn, (std::set<int>{1, 3})) << "the free values, one draw each, although the set holds three";
  // Members outside the range stay as long as the range still has free values.
  EXPECT_EQ(set, (std::set<int>{-5, 1, 2, 3, 100}));

  // Emptying drops -5 and 100 as well, not only the members of the range.
  const int next = KestoUtils::RandomIntNotRepeat(1, 3, set);
  EXPECT_EQ(set, (std::set<int>{next})) << "the range is full: the set is emptied before the draw";
  EXPECT_GE(next, 1);
  EXPECT_LE(next, 3);
}

TEST_F(KestoRandom, NotRepeatTakesBoundsInEitherOrder) {
  std::set<int> set;
  std::set<int> drawn;
  for (int i = 0; i < 4; ++i) drawn.insert(KestoUtils::RandomIntNotRepeat(7, 4, set));
  EXPECT_EQ(drawn, (std::set<int>{4, 5, 6, 7}));
}

TEST_F(KestoRandom, NotRepeatPicksEachFreeValueEquallyOften) {
  std::map<int, int> counts;
  for (std::uint32_t seed = 0; seed < 3000; ++seed) {
    // A new set for each round, so that 2 is the one value taken each time.
    std::set<int> set = {2};
    QueueSeed(seed * 2654435761u);
    ++counts[KestoUtils::RandomIntNotRepeat(1, 4, set)];
  }
  EXPECT_EQ(counts.count(2), 0u);
  // Three free values share 3000 draws, 1000 each with a standard deviation near 26. Stepping from
  // a taken 2 to its neighbour 3 would give 3 about 1500 and fail here.
  for (int v : {1, 3, 4}) EXPECT_NEAR(counts[v], 1000, 120) << v;
}

TEST_F(KestoRandom, WholeRangeInRandomOrder) {
  // Without a set, the call returns the whole range at once. The bounds may be reversed here too.
  std::vector<int> order = KestoUtils::RandomIntNotRepeat(5, 1);
  ASSERT_EQ(order.size(), 5u);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));

  engine::LogCapture log(world_.log());
  // This range would need a list of 2^31 numbers. It is refused with an empty list and a log line.
  EXPECT_TRUE(KestoUtils::RandomIntNotRepeat(0, INT_MAX).empty());
  EXPECT_TRUE(log.Contains("too wide"));
}

// ---------------------------------------------------------------- list picks

enum class Kind { None, Sword, Shield };

TEST_F(KestoRandom, ListPicksUseTheDrawAsTheIndexAndEmptyListsGiveTheDefault) {
  const std::vector<Kind> kinds = {Kind::Sword, Kind::Shield};
  std::uint32_t second = 0;
  while (FirstDraw(second, 2) != 1) ++second;
  // The first draw below 2 is 1 for this seed, so the pick is index 1, Shield.
  QueueSeed(second);
  EXPECT_EQ(KestoUtils::RandomList(kinds), Kind::Shield);

  // An empty list gives the value-initialized element: the enumerator with value 0, a null pointer
  // or the number 0.
  EXPECT_EQ(KestoUtils::RandomList(std::vector<Kind>{}), Kind::None);
  EXPECT_EQ(KestoUtils::RandomList(std::vector<const char*>{}), nullptr);
  std::set<int> set;
  EXPECT_EQ(KestoUtils::RandomListNotRepeat(std::vector<int>{}, set), 0);
  // Nothing was picked, so nothing is remembered, and the picks below start from an empty set.
  EXPECT_TRUE(set.empty());

  std::set<Kind> picked;
  // The set remembers ints while the list holds Kind values, so what is kept is the index. Two
  // picks from two entries must cover both.
  for (int i = 0; i < 2; ++i) picked.insert(KestoUtils::RandomListNotRepeat(kinds, set));
  EXPECT_EQ(picked, (std::set<Kind>{Kind::Sword, Kind::Shield}));
}

TEST_F(KestoRandom, IsExitAddsWhatItDidNotHold) {
  std::set<int> set;
  // The question also changes the set: the first call answers false and inserts 4, which the
  // second call then finds.
  EXPECT_FALSE(KestoUtils::IsExit(set, 4));
  EXPECT_TRUE(KestoUtils::IsExit(set, 4));
  EXPECT_EQ(set, (std::set<int>{4}));
}

TEST_F(KestoRandom, ReshuffleIsAPermutationFixedByTheClock) {
  const std::vector<int> original = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> a = original, b = original;
  KestoUtils::Reshuffle(a);
  // No frame runs between the two calls, so the clock has not moved and both shuffles go the same
  // way.
  KestoUtils::Reshuffle(b);
  EXPECT_EQ(a, b) << "one clock reading, one order";
  EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), original.begin()));
  EXPECT_NE(a, original);
  // Lists of zero and one element have nothing to swap and must come through unchanged.
  std::vector<int> empty, one = {9};
  KestoUtils::Reshuffle(empty);
  KestoUtils::Reshuffle(one);
  EXPECT_EQ(one, std::vector<int>{9});
}

TEST_F(KestoRandom, RandomStringPicksAPieceWithTheWorldGenerator) {
  struct PieceCase {
    float scripted;
    const char* expected;
  };
  // The text splits at "|||" into "a", "bb" and an empty last piece. A draw of 1.0 has to land on
  // that last piece, not one past it.
  const PieceCase kCases[] = {{0.0f, "a"}, {0.5f, "bb"}, {1.0f, ""}};
  for (const PieceCase& c : kCases) {
    world_.random().Script({c.scripted});
    EXPECT_EQ(KestoUtils::GetRandomString("a|||bb|||"), c.expected) << c.scripted;
  }
  // Text without a separator is a single piece and comes back whole.
  EXPECT_EQ(KestoUtils::GetRandomString("no pieces"), "no pieces");
  EXPECT_EQ(crypto().remaining(), 0u);
}

}  // namespace
