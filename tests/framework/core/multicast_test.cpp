/*
 * Checks the order in which a multicast delegate calls its listeners and how that list changes.
 * Components and lambdas append to a log owned by the test, and the log is compared after Invoke.
 * Listeners leave by an equal binding, by the destruction of their component, or from inside their
 * own call.
 */
#include "framework/core/multicast.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace {

using ::testing::ElementsAre;

class Watcher : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  void OnEnded() { log->push_back(gameObject()->name()); }
};

TEST(Multicast, CallsListenersInJoinOrderAndBoundMembersLeaveAgain) {
  engine::World world;
  std::vector<std::string> log;
  Watcher* a = world.CreateGameObject("a")->AddComponent<Watcher>();
  Watcher* b = world.CreateGameObject("b")->AddComponent<Watcher>();
  a->log = b->log = &log;
  Multicast<> ended;
  EXPECT_FALSE(ended);
  ended += Handler<>(a, &Watcher::OnEnded);
  ended += [&log] { log.push_back("lambda"); };
  ended += Handler<>(b, &Watcher::OnEnded);
  ended.Invoke();
  EXPECT_THAT(log, ElementsAre("a", "lambda", "b"));

  log.clear();
  ended -= Handler<>(a, &Watcher::OnEnded);  // a fresh binding of the same member
  ended.Invoke();
  EXPECT_THAT(log, ElementsAre("lambda", "b"));

  log.clear();
  // No frame runs before the next Invoke, so a destroyed component must count as gone at once.
  world.Destroy(b);
  ended.Invoke();
  EXPECT_THAT(log, ElementsAre("lambda"));
  EXPECT_EQ(ended.size(), 1u) << "the dead listener was dropped";
}

TEST(Multicast, ChangesDuringAnInvokeCountFromTheNextOne) {
  Multicast<int> scored;
  std::vector<int> seen;
  Handler<int> once;
  // Declared first and assigned afterwards, so that the lambda can remove itself through the
  // captured handle.
  once = Handler<int>([&](int v) {
    seen.push_back(v);
    scored -= once;
    // Invoke(1) does not reach this listener; Invoke(2) logs 2 * 10 = 20.
    scored += [&seen](int w) { seen.push_back(w * 10); };
  });
  scored += once;
  scored.Invoke(1);
  EXPECT_THAT(seen, ElementsAre(1));
  scored.Invoke(2);
  EXPECT_THAT(seen, ElementsAre(1, 20));
}

}  // namespace
