// Messages the native side posts from threads of its own reach their object on the main thread,
// in the order posted, with the next frame, and never in the middle of one.
#include "engine/platform/native_messages.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/testing/driver.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Messages and updates go into one list, so a test can check their order relative to each other as
// well as their contents.
class Listener final : public Component {
 public:
  Listener() {
    RegisterMessage("said", [this](const MessageArg& arg) {
      // An argument that holds no string is recorded as "(none)", which makes a message posted
      // without one visible in the list.
      heard.push_back(std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg) : "(none)");
      threads.push_back(std::this_thread::get_id());
    });
  }
  void Update() override { heard.push_back("update"); }
  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
};

class NativeMessagesTest : public ::testing::Test {
 protected:
  // Member initialisers run before this body, so the driver and its world already exist when the
  // listener is created.
  NativeMessagesTest() { listener_ = world().CreateGameObject("listener")->AddComponent<Listener>(); }
  World& world() { return driver_.world(); }
  NativeMessageQueue& queue() { return *queue_; }

  // Must stay the first member: the log capture and the queue below are both initialised from its
  // world, and members are built in declaration order.
  testing::Driver driver_;
  LogCapture log_{driver_.world().log()};
  Listener* listener_;
  // Taken on the main thread, as the platform side does, and handed to the posting threads.
  std::shared_ptr<NativeMessageQueue> queue_ = world().Get<NativeMessages>().queue();
};

TEST_F(NativeMessagesTest, PostsFromOtherThreadsArriveInOrderOnTheMainThreadBeforeTheUpdates) {
  driver_.Frames(1);
  // Drops the "update" of the frame just run, so the list starts empty for the checks below.
  listener_->heard.clear();
  std::thread native([this] {
    for (int i = 0; i < 3; ++i) queue().Post({"listener", "said", std::to_string(i)});
    queue().Post({"listener", "said", std::nullopt});
  });
  // Joining first means all four posts are complete, and that reading the listener's list cannot
  // race with the posting thread.
  native.join();
  EXPECT_THAT(listener_->heard, IsEmpty()) << "nothing runs on the posting thread";
  driver_.Frames(1);
  // One frame delivers the whole queue before Update runs, so "update" comes last.
  EXPECT_THAT(listener_->heard, ElementsAre("0", "1", "2", "(none)", "update"));
  for (std::thread::id id : listener_->threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(NativeMessagesTest, ManyThreadsAtOnceLoseNothing) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([this, t] {
      // Each message carries its thread's number, so the totals can be checked per thread: four
      // times 250, or 1000 messages in one frame.
      for (int i = 0; i < 250; ++i) queue().Post({"listener", "said", std::to_string(t)});
    });
  for (std::thread& thread : threads) thread.join();
  driver_.Frames(1);
  int counts[4] = {};
  // The frame's own "update" entry is skipped because std::stoi would throw on it.
  for (const std::string& h : listener_->heard)
    if (h != "update") ++counts[std::stoi(h)];
  EXPECT_THAT(counts, ElementsAre(250, 250, 250, 250));
}

TEST_F(NativeMessagesTest, AMessageForAMissingObjectIsDroppedWithAWarning) {
  queue().Post({"nobody", "said", std::string("x")});
  // Posted after the undeliverable message to show that dropping one does not hold up those behind
  // it.
  queue().Post({"listener", "said", std::string("y")});
  driver_.Frames(1);
  EXPECT_THAT(listener_->heard, ElementsAre("y", "update"));
  EXPECT_TRUE(log_.Contains("native message said: no active object named \"nobody\""));
}

TEST_F(NativeMessagesTest, APostWhileDeliveringWaitsForTheNextFrame) {
  // This handler adds to the queue while the queue is being delivered. The new message must not
  // join the current round, or a handler that keeps posting could stop the frame from ending.
  listener_->RegisterMessage("echo", [this](const MessageArg&) { queue().Post({"listener", "said", "echoed"}); });
  queue().Post({"listener", "echo", std::nullopt});
  driver_.Frames(1);
  // The echo handler records nothing itself, so the first frame shows just its update; "echoed"
  // then arrives ahead of the second frame's update.
  EXPECT_THAT(listener_->heard, ElementsAre("update"));
  driver_.Frames(1);
  EXPECT_THAT(listener_->heard, ElementsAre("update", "echoed", "update"));
}

}  // namespace
}  // namespace engine
