#include "framework/ui/screen_shot.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "framework/platform/frame_capture.hpp"

namespace {

TEST(ScreenShot, HeadlessThereIsNoCapture) {
  engine::World world;
  engine::LogCapture log(world.log());
  ScreenShot* shot = world.CreateGameObject("Shot")->AddComponent<ScreenShot>();
  EXPECT_FALSE(shot->ScreenShot1());
  EXPECT_EQ(log.Count("ScreenShot: no frame capture on this host"), 1);
  EXPECT_FALSE(world.resources().PersistentExists("bg.png"));
}

TEST(ScreenShot, SavesTheHostsCaptureAsBgPng) {
  engine::World world;
  world.Get<FrameCapture>().capturePng = [] { return FrameCapture::Png{0x89, 'P', 'N', 'G'}; };
  ScreenShot* shot = world.CreateGameObject("Shot")->AddComponent<ScreenShot>();
  ASSERT_TRUE(shot->ScreenShot1());
  std::optional<engine::Bytes> saved = world.resources().ReadPersistentBytes("bg.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), 4u);
}

TEST(ScreenShot, AFailedCaptureIsLogged) {
  engine::World world;
  engine::LogCapture log(world.log());
  world.Get<FrameCapture>().capturePng = [] { return std::optional<FrameCapture::Png>{}; };
  ScreenShot* shot = world.CreateGameObject("Shot")->AddComponent<ScreenShot>();
  EXPECT_FALSE(shot->ScreenShot1());
  EXPECT_EQ(log.Count("ScreenShot: the frame capture failed"), 1);
}

}  // namespace
