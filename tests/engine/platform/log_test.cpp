#include "engine/platform/log.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LogTest, OffSwitchDropsGameLinesButKeepsEngineLines) {
  Log log;
  LogCapture capture(log);
  log.Info("before");
  log.SetEnabled(false);
  log.Info("hidden");
  log.Error("hidden too");
  log.EngineError("store set aside");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].text, "before");
  EXPECT_EQ(capture.lines()[1].text, "store set aside");
  EXPECT_EQ(capture.lines()[1].source, LogSource::Engine);
}

}  // namespace
}  // namespace engine
