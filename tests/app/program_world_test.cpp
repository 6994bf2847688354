/*
 * Checks that the program's frame clock, wall clock and random source are repeatable, by setting
 * the fields of a plain engine::Time by hand or fixing a seed, so no test waits on real time.
 */
#include "app/program_world.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(FrameCapClock, StepsAtTheGamesFrameCap) {
  // A cap of -1 or 0 sets no rate of its own and steps at 1/60 s.
  const std::pair<int, double> cases[] = {{-1, 1.0 / 60}, {0, 1.0 / 60}, {45, 1.0 / 45}, {30, 1.0 / 30}, {120, 1.0 / 120}};
  engine::Time time;
  FrameCapClock clock(time);
  for (const auto& [cap, step] : cases) {
    SCOPED_TRACE(cap);
    // Changed after the clock was built, so NextDelta must read the cap afresh on each call.
    time.targetFrameRate = cap;
    EXPECT_DOUBLE_EQ(clock.NextDelta(), step);
  }
}

TEST(StartedWallClock, ReadsItsStartThenRunsWithTheWorldsRealTime) {
  engine::Time time;
  const std::int64_t start = *engine::TicksFromCivil({2027, 1, 5, 23, 59, 59});
  StartedWallClock clock(start, time);
  EXPECT_EQ(clock.Now(), start);
  time.realtimeSinceStartup = 1.5;
  // 23:59:59 plus 1.5 s crosses midnight to 00:00:00.5; the last field counts 100 ns ticks, so
  // half a second is 5'000'000.
  EXPECT_EQ(engine::CivilFromTicks(clock.Now()), (engine::CivilTime{2027, 1, 6, 0, 0, 0, 5'000'000}));
  EXPECT_EQ(clock.UtcNow(), clock.Now());
}

TEST(SeededCryptoRandom, TheSameSeedGivesTheSameBytesAndAnotherSeedOthers) {
  auto draw = [](std::uint64_t seed) {
    SeededCryptoRandom source(seed);
    std::array<std::uint8_t, 11> bytes{};  // not a multiple of four: the tail is filled too
    source.Fill(bytes);
    std::array<std::uint8_t, 3> more{};
    source.Fill(more);
    return std::pair{bytes, more};
  };
  EXPECT_EQ(draw(7), draw(7));
  EXPECT_NE(draw(7), draw(8));
  EXPECT_NE(draw(7).first, (std::array<std::uint8_t, 11>{})) << "bytes, not zeros";

  SeededCryptoRandom a(42), b(42);
  engine::Random fromA(a), fromB(b);
  EXPECT_EQ(fromA.NextUInt(), fromB.NextUInt()) << "the random numbers seeded from it repeat too";
}

}  // namespace
