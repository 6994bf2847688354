// The reminder schedule by the device's clock, the random pick among alternative texts, and
// the native side's two notification answers (reported once per installation).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/wall_clock.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

using ::testing::ElementsAre;

// Runs the reminder functions against a wall clock and a random source that the tests control.
// Each test sets the clock or scripts the draws, calls the application or sends it a native
// message, and reads the recorded platform calls back as text through Recorded.
class NotificationsTest : public ::testing::Test {
 protected:
  // Start-up makes platform calls of its own, among them an analytics event, which would spoil the
  // counts below.
  NotificationsTest() : app_(a_.StartWithoutScene()) { recorder().Clear(); }

  engine::World& world() { return a_.world(); }
  engine::PlatformRecorder& recorder() { return a_.driver.platform(); }
  // Joins a call's arguments with spaces, so a reminder "m" due in a day reads "m 86400".
  std::vector<std::string> Recorded(const char* name) {
    std::vector<std::string> seen;
    for (const auto& call : recorder().calls()) {
      if (call.name != name) continue;
      std::string line;
      for (const std::string& arg : call.args) line += (line.empty() ? "" : " ") + arg;
      seen.push_back(line);
    }
    return seen;
  }

  app_test::AppWorld a_;
  GameApplication* app_;
};

TEST_F(NotificationsTest, SevenRemindersWaitUntilTheirDaysAndHours) {
  struct Case {
    const char* name;
    engine::CivilTime now;
    std::vector<std::string> waits;  // seconds: the next day's, three at 12:15, three at 18:15
  };
  // From 10:00 on 10 June, 180900 s is 50 h 15 min, which is 12:15 on the 12th; the other two noon
  // reminders follow on the 14th and 16th, the evening ones at 18:15 on the 13th, 15th and 17th.
  // At 03:00 the count starts from the 9th, so the first noon is on the 11th, 33 h 15 min or
  // 119700 s away.
  const Case cases[] = {
      {"10:00: the next day is a full day", {2024, 6, 10, 10, 0, 0},
       {"86400", "180900", "353700", "526500", "288900", "461700", "634500"}},
      {"22:59 still counts as the evening", {2024, 6, 10, 22, 59, 0},
       {"86400", "134160", "306960", "479760", "242160", "414960", "587760"}},
      {"23:30 waits for 22:00 tomorrow", {2024, 6, 10, 23, 30, 0},
       {"81000", "132300", "305100", "477900", "240300", "413100", "585900"}},
      {"03:00: the night belongs to the day before", {2024, 6, 10, 3, 0, 0},
       {"68400", "119700", "292500", "465300", "227700", "400500", "573300"}},
      {"a fraction of a second is dropped", {2024, 6, 10, 3, 0, 0, 2'500'000},
       {"68399", "119699", "292499", "465299", "227699", "400499", "573299"}},
      {"across the month's end", {2024, 6, 29, 10, 0, 0},
       {"86400", "180900", "353700", "526500", "288900", "461700", "634500"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder().Clear();
    world().services().fixedWallClock()->Set(*engine::TicksFromCivil(c.now));
    app_->AddCommonLocalNotifications("m", "d357", "d468");
    const std::vector<std::string> added = Recorded("AddLocalNotification");
    ASSERT_EQ(added.size(), 7u);
    std::vector<std::string> waits;
    // Cuts at the first space, so the reminder texts used here must not contain one.
    for (const std::string& line : added) waits.push_back(line.substr(line.find(' ') + 1));
    EXPECT_EQ(waits, c.waits);
  }
}

TEST_F(NotificationsTest, EachReminderPicksOneOfItsAlternatives) {
  world().services().fixedWallClock()->Set(*engine::TicksFromCivil({2024, 6, 10, 10, 0, 0}));
  // Range(0, n) maps a scripted v to floor(v * n).
  world().random().Script({0.0f, 0.99f, 0.5f, 0.0f, 0.2f, 0.9f, 0.6f});
  app_->AddCommonLocalNotifications("m1|||m2", "a|||b|||c", "x|||y");
  std::vector<std::string> texts;
  for (const std::string& line : Recorded("AddLocalNotification")) texts.push_back(line.substr(0, line.find(' ')));
  EXPECT_THAT(texts, ElementsAre("m1", "c", "b", "a", "x", "y", "y"));
}

TEST_F(NotificationsTest, ARandomPieceKeepsEmptyPieces) {
  struct Case {
    std::string text;
    float draw;
    std::string piece;
  };
  // "one|||" has two pieces, the second empty: 0.99 * 2 = 1.98 picks index 1 and yields the empty
  // text.
  const Case cases[] = {
      {"whole", 0.7f, "whole"},
      {"one|||", 0.0f, "one"},
      {"one|||", 0.99f, ""},
      {"|||two|||three", 0.0f, ""},
      {"|||two|||three", 0.5f, "two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // "whole" draws nothing, so its scripted 0.7 would otherwise still be waiting and decide the
    // next case.
    world().random().ClearScript();
    world().random().Script({c.draw});
    EXPECT_EQ(app_->getRandomString(c.text), c.piece);
  }
  world().random().ClearScript();
  world().random().Script({0.0f});
  app_->getRandomString("no separator");
  EXPECT_EQ(world().random().scripted(), 1u) << "a text without the separator draws nothing";
}

TEST_F(NotificationsTest, TheRegistrationResultIsReportedOncePerInstallation) {
  struct Case {
    const char* first;
    std::vector<std::string> sent;
    std::optional<int> stored;
  };
  const Case cases[] = {
      {"1", {"regNotifyResult result,True"}, 1},
      {"0", {"regNotifyResult result,False"}, 0},
      {"yes", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    // The cases share one world; deleting the key makes it look like a new installation again.
    world().prefs().DeleteKey("regNotifyResult");
    recorder().Clear();
    auto* self = world().Find("__qjapplication__");
    self->SendMessage("callback_registerNotificationResult", std::string(c.first));
    // The second answer contradicts the first, so a handler that reported or stored it again would
    // be noticed. After "yes" it is a "1".
    self->SendMessage("callback_registerNotificationResult", std::string(c.first == std::string("1") ? "0" : "1"));
    if (!c.stored) {
      // The odd answer left no key, so the next one counts.
      EXPECT_EQ(Recorded("AnalyticsCustom").size(), 1u);
      continue;
    }
    EXPECT_EQ(Recorded("AnalyticsCustom"), c.sent);
    EXPECT_EQ(world().prefs().GetInt("regNotifyResult", -1), *c.stored);
  }
}

TEST_F(NotificationsTest, TheLaunchFromANotificationIsAnEvent) {
  world().Find("__qjapplication__")->SendMessage("callback_registerNotification_launch");
  // The event name stands alone, so the event was sent without parameters.
  EXPECT_THAT(Recorded("AnalyticsCustom"), ElementsAre("regNotifyLanuch"));
}

}  // namespace
