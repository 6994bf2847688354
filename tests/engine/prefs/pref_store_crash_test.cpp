// A game killed at any moment leaves each frame's writes wholly on disk or wholly absent.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <random>

#include "engine/prefs/pref_store.hpp"
#include "tests/engine/prefs/pref_test_files.hpp"

namespace engine {
namespace {

// A few kilobytes, so one frame spans several database pages.
std::string DictFor(int32_t frame) {
  std::string json = "{\"frame\":" + std::to_string(frame) + ",\"levels\":[";
  for (int i = 0; i < 600; ++i) json += std::to_string(frame % 97 + i) + ",";
  json.back() = ']';
  return json + "}";
}

// One frame of the child: every key carries the frame number; every seventh frame starts
// from a wiped store and odd frames own a key that even frames delete.
void WriteFrame(PrefStore& store, int32_t frame) {
  if (frame % 7 == 0) store.DeleteAll();
  store.SetInt("frame", frame);
  store.SetInt("gold", frame * 10);
  store.SetFloat("progress", static_cast<float>(frame) * 0.5f);
  store.SetString("curGuideState", "step " + std::to_string(frame));
  store.SetString("ownArmsLevelDict", DictFor(frame));
  if (frame % 2 != 0) store.SetInt("oddFrame", frame);
  else store.DeleteKey("oddFrame");
}

void ExpectWholeFrame(const PrefStore& store, int32_t frame) {
  EXPECT_EQ(store.GetInt("gold", -1), frame * 10);
  EXPECT_EQ(store.GetFloat("progress", -1.0f), static_cast<float>(frame) * 0.5f);
  EXPECT_EQ(store.GetString("curGuideState"), "step " + std::to_string(frame));
  EXPECT_EQ(store.GetString("ownArmsLevelDict"), DictFor(frame));
  if (frame % 2 != 0) EXPECT_EQ(store.GetInt("oddFrame", -1), frame);
  else EXPECT_FALSE(store.HasKey("oddFrame"));
}

// Runs frames from where the last run stopped until killed; reports its first committed frame.
[[noreturn]] void RunFramesUntilKilled(const std::filesystem::path& file, int reportFd) {
  Log quiet;
  quiet.SetSink([](const LogLine&) {});
  auto store = OpenPrefStore(file, quiet);
  int32_t frame = store->GetInt("frame");
  for (int i = 0; i < 1'000'000; ++i) {
    WriteFrame(*store, ++frame);
    store->EndFrame();
    if (i == 0 && write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(2);
  }
  _exit(0);
}

TEST(PrefStoreCrashTest, KilledAtRandomMomentsEveryFrameIsWholeOrAbsent) {
  test::TempFolder folder;
  const auto file = folder / "prefs.db";
  std::mt19937 random(90210);
  std::uniform_int_distribution<int> delayMicros(0, 25000);
  constexpr int kKills = 40;

  int32_t lastSeen = 0;
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(report[0]);
      RunFramesUntilKilled(file, report[1]);
    }
    close(report[1]);
    int32_t firstCommitted = 0;
    const bool reported = read(report[0], &firstCommitted, sizeof firstCommitted) == sizeof firstCommitted;
    close(report[0]);
    if (reported) usleep(static_cast<useconds_t>(delayMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(reported) << "the child never committed a frame";

    Log log;
    LogCapture capture(log);
    auto store = OpenPrefStore(file, log);
    const int32_t frame = store->GetInt("frame", -1);
    ASSERT_GE(frame, firstCommitted) << "a frame whose EndFrame returned was lost";
    ASSERT_GT(frame, lastSeen);
    ExpectWholeFrame(*store, frame);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front().text;
    lastSeen = frame;
    if (HasFailure()) return;
  }
  EXPECT_EQ(test::FolderEntries(folder.path()), std::vector<std::string>{"prefs.db"});
}

}  // namespace
}  // namespace engine
