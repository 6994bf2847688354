// The reminder schedule and the native side's answers about notification registration.
#include <cstdint>

#include "engine/core/world.hpp"
#include "engine/platform/wall_clock.hpp"
#include "framework/app/qj_application.hpp"

namespace {

// Serves as both the preference key and the analytics event name. Changing it would make
// installations that have already reported do so again.
constexpr const char* kRegNotifyResultKey = "regNotifyResult";

// Seconds from `now` to `days` after today at hour:minute:00, the fraction dropped.
float WaitUntil(std::int64_t now, int days, int hour, int minute) {
  engine::CivilTime target = engine::CivilFromTicks(now);
  target.hour = hour;
  target.minute = minute;
  target.second = 0;
  target.fractionTicks = 0;
  // If the civil time cannot be converted, the wait counts from now, giving whole days.
  const std::int64_t today = engine::TicksFromCivil(target).value_or(now);
  // Days are added as ticks, so month and year ends need no handling.
  const std::int64_t due = today + days * engine::kTicksPerDay;
  return static_cast<float>((due - now) / engine::kTicksPerSecond);
}

}  // namespace

std::string QJApplication::getRandomString(const std::string& str) {
  const std::vector<std::string> pieces = SplitKeepingEmpty(str, "|||");
  // A text without alternatives returns before the draw and uses up no random number.
  if (pieces.size() == 1) return pieces.front();
  return pieces[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(pieces.size())))];
}

void QJApplication::AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                                const std::string& day468Msg) {
  const std::int64_t now = world().services().wallClock->Now();
  const int hour = engine::CivilFromTicks(now).hour;
  const bool beforeDawn = hour < 6;  // the night still counts as the day before

  // The default is 24 hours from now. At 03:00 the reminder moves to 22:00 the same day, 68400
  // seconds away; at 23:30 it moves to 22:00 the next day, 81000 seconds away.
  float morrowWait = 86400.0f;
  if (beforeDawn) morrowWait = WaitUntil(now, 0, 22, 0);
  else if (hour == 23) morrowWait = WaitUntil(now, 1, 22, 0);
  AddLocalNotification(getRandomString(morrowMsg), morrowWait);

  // At 03:00 on the 10th the 12:15 reminders fall on the 11th, 13th and 15th; without the shift
  // they would fall a day later.
  const int shift = beforeDawn ? -1 : 0;
  for (int days : {2, 4, 6}) AddLocalNotification(getRandomString(day357Msg), WaitUntil(now, days + shift, 12, 15));
  for (int days : {3, 5, 7}) AddLocalNotification(getRandomString(day468Msg), WaitUntil(now, days + shift, 18, 15));
}

void QJApplication::callback_registerNotificationResult(const std::string& result) {
  engine::PrefStore& prefs = world().prefs();
  if (prefs.HasKey(kRegNotifyResultKey)) return;  // reported once per installation
  // An unknown result stores nothing, so a later "1" or "0" can still be reported.
  if (result != "1" && result != "0") return;
  const bool registered = result == "1";
  AnalyticsCustom(kRegNotifyResultKey, "result", AnalyticsValue(registered));
  prefs.SetInt(kRegNotifyResultKey, registered ? 1 : 0);
}

void QJApplication::callback_registerNotification_launch() { AnalyticsCustom("regNotifyLanuch"); }
