/*
 * Runs each kind of log line through a fresh log twice, first with the log on and then with it
 * off, and counts what the capture received. A table says which kinds must still arrive when it is
 * off.
 */
#include "engine/platform/log.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

// The off switch silences the game's chatter; errors, the game's own included, still arrive.
TEST(LogTest, OffSwitchDropsGameChatterButKeepsErrorLines) {
  struct Case {
    const char* text;
    std::function<void(Log&, const char*)> write;
    bool deliveredWhenOff;
  };
  const Case cases[] = {
      {"game info", [](Log& l, const char* t) { l.Info(t); }, false},
      {"game warning", [](Log& l, const char* t) { l.Warning(t); }, false},
      {"game error", [](Log& l, const char* t) { l.Error(t); }, true},
      {"engine info", [](Log& l, const char* t) { l.EngineInfo(t); }, true},
      {"engine warning", [](Log& l, const char* t) { l.EngineWarning(t); }, true},
      {"engine error", [](Log& l, const char* t) { l.EngineError(t); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new log for each case keeps the switch turned off below from affecting the next one.
    Log log;
    LogCapture capture(log);
    c.write(log, c.text);
    EXPECT_EQ(capture.Count(c.text), 1) << "every line is delivered while the log is on";
    // Without this the line from the first write would still be counted after the second.
    capture.Clear();
    log.SetEnabled(false);
    c.write(log, c.text);
    EXPECT_EQ(capture.Count(c.text), c.deliveredWhenOff ? 1 : 0);
  }
}

}  // namespace
}  // namespace engine
