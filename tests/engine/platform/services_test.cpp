#include "engine/platform/services.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(ServicesTest, TestServicesAreDeterministic) {
  Services a = Services::ForTests();
  Services b = Services::ForTests();
  for (int i = 0; i < 20; ++i) ASSERT_EQ(a.random->NextUInt(), b.random->NextUInt());
  EXPECT_EQ(a.random->seed(), Services::kTestSeed);
  EXPECT_EQ(a.wallClock->Now(), *TicksFromCivil(Services::kTestTime));
  // Now is local time, so the difference is the zone offset of the test bundle: UTC+8.
  EXPECT_EQ(a.wallClock->Now() - a.wallClock->UtcNow(), 8 * kTicksPerHour);
  EXPECT_EQ(a.cryptoRandom->NextUInt64(), 0u);
  EXPECT_EQ(a.language, "zh-CN");
  EXPECT_EQ(a.reachability, NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_FALSE(a.remoteSwitches.Has("anything"));
  ASSERT_NE(a.fixedWallClock(), nullptr);
  ASSERT_NE(a.scriptedCryptoRandom(), nullptr);
  // Moves the clock of one bundle; the other stays a second behind, so they share no clock.
  a.fixedWallClock()->Advance(kTicksPerSecond);
  EXPECT_EQ(a.wallClock->Now(), b.wallClock->Now() + kTicksPerSecond);
}

TEST(ServicesTest, TestDataLivesInAScratchFolderRemovedWithTheServices) {
  fs::path persistent;
  {
    Services services = Services::ForTests();
    persistent = services.resources->paths().persistent;
    ASSERT_NE(services.scratch, nullptr);
    // The persistent folder sits directly inside the scratch folder, so the last check, on its
    // parent, covers the whole scratch folder.
    EXPECT_EQ(persistent.parent_path(), services.scratch->path());
    ASSERT_TRUE(services.resources->WritePersistentText("prefs/x.txt", "1"));
    EXPECT_TRUE(fs::exists(persistent / "prefs/x.txt"));
    Services other = Services::ForTests();
    EXPECT_NE(other.resources->paths().persistent, persistent);
  }
  EXPECT_FALSE(fs::exists(persistent.parent_path()));
}

TEST(ServicesTest, MovedServicesKeepTheirWiring) {
  Services original = Services::ForTests(Paths::Under("/nonexistent-gridblade-root"));
  // Taken before the move: the same address afterwards means parts that refer to the log still
  // reach it.
  Log* log = original.log.get();
  Services moved = std::move(original);
  ASSERT_EQ(moved.log.get(), log);
  LogCapture capture(*moved.log);
  EXPECT_EQ(moved.resources->LoadText("Missing"), std::nullopt);
  EXPECT_TRUE(capture.Contains("resource not found: 'Missing'"));
}

TEST(ServicesTest, DesktopServicesAreRealAndSeededFromTheCryptoSource) {
  Services a = Services::Desktop(Paths::Under("/nonexistent-gridblade-root"));
  Services b = Services::Desktop(Paths::Under("/nonexistent-gridblade-root"));
  EXPECT_EQ(a.fixedWallClock(), nullptr);
  EXPECT_EQ(a.scriptedCryptoRandom(), nullptr);
  EXPECT_NE(a.random->seed(), b.random->seed());
  EXPECT_FALSE(a.language.empty());
  EXPECT_GT(a.wallClock->UtcNow(), *TicksFromCivil({2024, 1, 1}));
}

}  // namespace
}  // namespace engine
