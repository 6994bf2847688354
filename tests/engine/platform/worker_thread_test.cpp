// A job off the main thread: its result is handed out once, after it ended, and a worker
// that goes away while its job runs waits for the job.
#include "engine/platform/worker_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/platform/bytes.hpp"
#include "engine/platform/digest.hpp"

namespace engine {
namespace {

TEST(WorkerThreadTest, TheResultIsHandedOutOnceAfterTheJobEnded) {
  WorkerThread<std::string> worker;
  EXPECT_FALSE(worker.TakeResult().has_value()) << "nothing before a start";
  ASSERT_TRUE(worker.Start([] { return std::string("done"); }));
  EXPECT_FALSE(worker.Start([] { return std::string("again"); })) << "one job per worker";
  worker.Join();
  EXPECT_FALSE(worker.running());
  EXPECT_TRUE(worker.finished());
  EXPECT_EQ(worker.TakeResult(), std::optional<std::string>("done"));
  EXPECT_FALSE(worker.TakeResult().has_value());
}

TEST(WorkerThreadTest, AWorkerDestroyedWhileItsJobRunsWaitsForTheJob) {
  std::atomic<bool> ended{false};
  const Bytes data(8 << 20, 0x5a);
  {
    WorkerThread<std::string> worker;
    worker.Start([&] {
      std::string hash = Md5Hex(data);
      ended = true;
      return hash;
    });
  }
  EXPECT_TRUE(ended) << "the job ran to its end before the worker was gone";
}

}  // namespace
}  // namespace engine
