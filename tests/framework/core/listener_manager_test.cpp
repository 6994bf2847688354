/*
 * Exercises the event bus, which files one handler under each string key and calls it on Trigger,
 * together with the EventMgr handlers it stores. The fixture gives each test a world, a capture of
 * its log and a list of calls; handlers made by Note append to that list, so a test can compare
 * which handlers ran and in what order. What the bus refuses, removes or drops is checked through
 * the log lines.
 */
#include "framework/core/listener_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "framework/core/listener_type.hpp"
#include "tests/framework/core/test_managers.hpp"

namespace {

using engine::LogLevel;
using engine::World;

class BusTest : public ::testing::Test {
 protected:
  // Runs after the members are initialised, so the world and its log capture already exist when
  // the bus is fetched.
  BusTest() { bus = ListenerManager::Instance(); }

  // The text is captured by value, as the parameter is gone by the time the handler runs. The
  // handler also holds `this` and so must not be triggered after the fixture has ended.
  EventMgr Note(std::string text) {
    return EventMgr([this, text](const EventParams&) { calls.push_back(text); });
  }

  World world;
  // Built from the world's log, so it has to stay declared after `world`.
  engine::LogCapture capture{world.log()};
  ListenerManager* bus = nullptr;
  std::vector<std::string> calls;
};

TEST_F(BusTest, SecondRegisterOfAKeyKeepsTheFirstHandler) {
  bus->Register("k", Note("first"));
  // The second handler is refused and does not replace the first. To change the handler of a key,
  // it has to be unregistered first.
  bus->Register("k", Note("second"));
  EXPECT_EQ(CountLines(capture, LogLevel::Error, "Key:k已存在!"), 1);
  bus->Trigger("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST_F(BusTest, TriggerPassesTheValuesUnchanged) {
  std::vector<std::string> seen;
  bus->Register("k", EventMgr([&](const EventParams& param) {
                  seen.push_back(std::to_string(param.size()));
                  for (const auto& value : param) {
                    // The pointer form of `any_cast` gives null for another type and does not
                    // throw, so each value adds one entry at most: 7 and "sword" give "2", "7",
                    // "sword", and the trigger without values adds "0".
                    if (const int* n = std::any_cast<int>(&value)) seen.push_back(std::to_string(*n));
                    if (const std::string* s = std::any_cast<std::string>(&value)) seen.push_back(*s);
                  }
                }));
  // Wrapped in std::string on purpose: a bare literal would be stored as a `const char*` and match
  // neither cast.
  bus->Trigger("k", {7, std::string("sword")});
  bus->Trigger("k");
  EXPECT_EQ(seen, (std::vector<std::string>{"2", "7", "sword", "0"}));
}

TEST_F(BusTest, TriggerOfAKeyWithoutHandlerOrWhilePausedDoesNothing) {
  bus->Trigger("nobody");
  bus->Register("k", Note("k"));
  bus->IsPause = true;
  bus->Trigger("k");
  EXPECT_TRUE(calls.empty());
  bus->IsPause = false;
  bus->Trigger("k");
  // One call and not two: a trigger during the pause is lost, not kept for later.
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BusTest, UnRegisterLogsOnlyWhatItRemoves) {
  bus->UnRegister("nobody");
  EXPECT_TRUE(capture.lines().empty()) << "silent for a key without handler";
  bus->Register("k", Note("k"));
  bus->UnRegister("k");
  EXPECT_EQ(CountLines(capture, LogLevel::Info, "移除事件:k"), 1);
  bus->Trigger("k");
  EXPECT_TRUE(calls.empty());
  bus->Register("k", Note("again"));
  bus->Trigger("k");
  EXPECT_EQ(calls, (std::vector<std::string>{"again"}));
}

TEST_F(BusTest, ClearAllDropsEveryHandler) {
  bus->Register("a", Note("a"));
  bus->Register("b", Note("b"));
  bus->ClearAll();
  bus->Trigger("a");
  bus->Trigger("b");
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(bus->EventListerDict.empty());
}

struct NameCase {
  const char* key;
  bool filed;
  LogLevel level;
  const char* line;
};

// Asking for a key also logs the answer: Info when it is filed, Error when it is not. A mere
// question about an absent key therefore leaves an error line.
class BusIsRegisterName : public ::testing::TestWithParam<NameCase> {};

TEST_P(BusIsRegisterName, AnswersAndLogs) {
  World world;
  engine::LogCapture capture(world.log());
  ListenerManager* bus = ListenerManager::Instance();
  bus->Register("filed", EventMgr([](const EventParams&) {}));
  EXPECT_EQ(bus->IsRegisterName(GetParam().key), GetParam().filed);
  EXPECT_EQ(CountLines(capture, GetParam().level, GetParam().line), 1);
}

INSTANTIATE_TEST_SUITE_P(Bus, BusIsRegisterName,
                         ::testing::Values(NameCase{"filed", true, LogLevel::Info, "事件:filed已注册!"},
                                           NameCase{"other", false, LogLevel::Error, "事件:other未注册!"}));

// A component, so that its game object can be destroyed to leave a handler without its owner.
class Panel : public engine::Component {
 public:
  void OnJump(const EventParams&) { ++jumps; }
  void OnClose(const EventParams&) {}
  int jumps = 0;
};

TEST_F(BusTest, IsRegisterFuncFindsAHandlerByIdentity) {
  EventMgr handler = Note("h");
  bus->Register("k", handler);
  // No key is given: the handler itself is looked for among those filed.
  EXPECT_TRUE(bus->IsRegisterFunc(handler));
  EXPECT_EQ(CountLines(capture, LogLevel::Info, "事件已注册!"), 1);

  EXPECT_FALSE(bus->IsRegisterFunc(Note("h"))) << "a handler made again is another handler";
  EXPECT_EQ(CountLines(capture, LogLevel::Error, "事件未注册!"), 1);

  Panel* panel = world.CreateGameObject("panel")->AddComponent<Panel>();
  bus->Register(ListenerType::JumpToDrawPanel, EventMgr(panel, &Panel::OnJump));
  // Built a second time and still found, unlike the lambda above, since an object and a member
  // function can be compared.
  EXPECT_TRUE(bus->IsRegisterFunc(EventMgr(panel, &Panel::OnJump))) << "the same object and function";
  EXPECT_FALSE(bus->IsRegisterFunc(EventMgr(panel, &Panel::OnClose)));
  bus->Trigger(ListenerType::JumpToDrawPanel);
  EXPECT_EQ(panel->jumps, 1);
}

TEST_F(BusTest, HandlerThatUnregistersItselfRunsToTheEnd) {
  // The handler's captures live as long as the handler does.
  auto capture = std::make_shared<int>(0);
  // Watches the captured value without keeping it alive. Once the test resets its own pointer
  // below, the handler on the bus is the last to hold the value, so an expired watch means that
  // the handler has been destroyed.
  std::weak_ptr<int> watch = capture;
  bool aliveAfterUnRegister = false;
  bus->Register("k", EventMgr([this, capture, &watch, &aliveAfterUnRegister](const EventParams&) {
                  bus->UnRegister("k");
                  // Read after the key was removed and while the handler still runs: its captures
                  // must survive its own removal.
                  aliveAfterUnRegister = !watch.expired();
                  calls.push_back("ran to the end");
                }));
  capture.reset();
  bus->Trigger("k");
  EXPECT_TRUE(aliveAfterUnRegister) << "the handler was destroyed in its own call";
  EXPECT_EQ(calls, (std::vector<std::string>{"ran to the end"}));
  EXPECT_TRUE(bus->EventListerDict.empty());
  EXPECT_TRUE(watch.expired()) << "and it is gone once the call is over";
}

TEST_F(BusTest, HandlerWhoseOwnerIsGoneIsDroppedNotCalled) {
  Panel* panel = world.CreateGameObject("panel")->AddComponent<Panel>();
  // The two ways to name an owner are both covered: a lambda with an owner beside it, and a member
  // function bound to its object.
  bus->Register("owned", EventMgr(panel, [this](const EventParams&) { calls.push_back("owned"); }));
  bus->Register("bound", EventMgr(panel, &Panel::OnJump));
  world.Destroy(panel->gameObject());
  world.Frame();  // freed

  bus->Trigger("owned");
  bus->Trigger("bound");
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(CountLines(capture, LogLevel::Warning, "ListenerManager: the handler of owned lost its owner, dropped"), 1);
  EXPECT_EQ(CountLines(capture, LogLevel::Warning, "ListenerManager: the handler of bound lost its owner, dropped"), 1);
  EXPECT_TRUE(bus->EventListerDict.empty());

  // Emptied so that the warnings above do not hide whether the new registration is silent.
  capture.Clear();
  bus->Register("owned", Note("new owner"));
  EXPECT_TRUE(capture.lines().empty()) << "the key is free again";
  bus->Trigger("owned");
  EXPECT_EQ(calls, (std::vector<std::string>{"new owner"}));
}

TEST_F(BusTest, EmptyHandlerIsRefused) {
  // A default-made EventMgr has nothing to call. It is turned away at registration, so the key
  // stays free.
  bus->Register("k", EventMgr{});
  EXPECT_TRUE(bus->EventListerDict.empty());
  EXPECT_EQ(CountLines(capture, LogLevel::Error, "ListenerManager: an empty handler for k, refused"), 1);
}

TEST(ListenerType, EachKeyIsItsOwnName) {
  const std::vector<std::pair<const char*, const char*>> keys = {
      {ListenerType::DisableAllSkillSlot, "DisableAllSkillSlot"},
      {ListenerType::EnableSkillSlot, "EnableSkillSlot"},
      {ListenerType::UseSkillSlot, "UseSkillSlot"},
      {ListenerType::SkillItemClick, "SkillItemClick"},
      {ListenerType::SkillExhibitionClose, "SkillExhibitionClose"},
      {ListenerType::SkillSelectClose, "SkillSelectClose"},
      {ListenerType::SkillEquiped, "SkillEquiped"},
      {ListenerType::SkillUnlock, "SkillUnlock"},
      {ListenerType::EquipItemClick, "EquipItemClick"},
      {ListenerType::EquipRefresh, "EquipRefresh"},
      {ListenerType::EquipLevelUp, "EquipLevelUp"},
      {ListenerType::EquipSet, "EquipSet"},
      {ListenerType::JumpToDrawPanel, "JumpToDrawPanel"},
      {ListenerType::HideSetting, "HideSetting"},
  };
  // Compares the characters and not the pointers. The list is written by hand, so a new key is
  // covered only once it is added above.
  for (const auto& [key, name] : keys) EXPECT_STREQ(key, name);
}

}  // namespace
