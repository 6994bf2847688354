/*
 * Runs ScreenShot1 in a world without a texture host, where it returns false and writes no file,
 * and in one with a fake host, where the capture lands in persistent storage as bg.png.
 */
#include "framework/ui/screen_shot.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/world/camera.hpp"
#include "tests/framework/utils/fake_texture_host.hpp"

namespace {

TEST(ScreenShot, HeadlessThereIsNoCapture) {
  engine::World world;
  engine::LogCapture log(world.log());
  world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
  ScreenShot* shot = world.CreateGameObject("Shot")->AddComponent<ScreenShot>();
  EXPECT_FALSE(shot->ScreenShot1());
  EXPECT_TRUE(log.Contains("not available"));
  EXPECT_FALSE(world.resources().PersistentExists("bg.png"));
}

TEST(ScreenShot, SavesTheHostsCaptureAsBgPng) {
  engine::World world;
  // This size comes back in the expected file length: 8 + 4 * 3 * 4 = 56 bytes.
  world.Get<engine::Screen>().SetSize(4, 3);
  engine::GameObject* eye = world.CreateGameObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  std::vector<int> masks;
  InstallTextureHost(world, std::make_unique<FakeTextureHost>(masks));
  ScreenShot* shot = world.CreateGameObject("Shot")->AddComponent<ScreenShot>();
  ASSERT_TRUE(shot->ScreenShot1());
  std::optional<engine::Bytes> saved = world.resources().ReadPersistentBytes("bg.png");
  // Must stop the test on an empty optional, because the next line dereferences it.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), 8u + 4u * 3u * 4u) << "the screen-sized capture, encoded by the host";
}

}  // namespace
