// The window host with SDL's dummy video driver: no display, the same loop.
#include "engine/backend/sdl/sdl_host.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include <SDL_image.h>

#include "engine/backend/sdl/sdl_frame_renderer.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"

namespace engine {
namespace {

TEST(SdlHostDisplay, NeedsADriverOrADisplay) {
  auto env = [](std::initializer_list<std::pair<const char*, const char*>> vars) {
    std::map<std::string, std::string> m;
    for (auto [k, v] : vars) m[k] = v;
    return [m](const char* name) -> std::optional<std::string> {
      auto it = m.find(name);
      if (it == m.end()) return std::nullopt;
      return it->second;
    };
  };
  EXPECT_FALSE(SdlHost::DisplayAvailable(env({})));
  EXPECT_FALSE(SdlHost::DisplayAvailable(env({{"DISPLAY", ""}})));
  EXPECT_TRUE(SdlHost::DisplayAvailable(env({{"DISPLAY", ":0"}})));
  EXPECT_TRUE(SdlHost::DisplayAvailable(env({{"WAYLAND_DISPLAY", "wayland-0"}})));
  EXPECT_TRUE(SdlHost::DisplayAvailable(env({{"SDL_VIDEODRIVER", "dummy"}})));
}

class SdlHostTest : public ::testing::Test {
 protected:
  SdlHostTest() {
    world.SetTargetFrameRate(1000);  // keeps the loop's sleeps short
    SdlHostOptions options;
    options.softwareRenderer = true;
    std::string error;
    host = SdlHost::Open(world, options, &error);
    // An ASSERT cannot be used in a constructor, so a failed open is only recorded here and each
    // test asserts the host before touching it.
    EXPECT_NE(host, nullptr) << error;
  }

  // The world comes first so that the host, opened on it, is destroyed before it.
  World world;
  std::unique_ptr<SdlHost> host;
};

TEST_F(SdlHostTest, APhoneScreenInAWindowRunningFrames) {
  ASSERT_TRUE(host);
  EXPECT_EQ(world.Get<Screen>().width(), 720);
  EXPECT_EQ(world.Get<Screen>().height(), 1280);
  int frames = 0;
  // The callback's result says whether to go on. It is true on calls 1 and 2 and false on call 3,
  // so exactly three frames run.
  host->Run([&](SdlHost&) { return ++frames < 3; });
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(world.time().frameCount, 3);
}

TEST_F(SdlHostTest, QuitEndsTheLoopAfterThatFrame) {
  ASSERT_TRUE(host);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Step answers false because of the quit, yet the frame count below is 1: the frame in hand is
  // still run to its end.
  EXPECT_FALSE(host->Step());
  EXPECT_TRUE(world.quitRequested());
  EXPECT_EQ(world.time().frameCount, 1);
}

TEST_F(SdlHostTest, MouseEventsReachTheWorldInLogicalPixels) {
  ASSERT_TRUE(host);
  // The click is placed by the window's real size, which need not be the 720 x 1280 of the logical
  // screen. Half the width becomes 360, and a quarter down becomes 1280 - 320 = 960. The tolerance
  // of 3 takes up integer division and scaling.
  int w = 0, h = 0;
  SDL_GetWindowSize(host->window(), &w, &h);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.windowID = SDL_GetWindowID(host->window());
  down.button.x = w / 2;
  down.button.y = h / 4;
  SDL_PushEvent(&down);
  ASSERT_TRUE(host->Step());
  const auto& events = world.Get<Input>().pointerEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0].position.x, 360, 3);
  EXPECT_NEAR(events[0].position.y, 960, 3) << "a quarter from the top is three quarters up";
}

TEST_F(SdlHostTest, SavesTheFrameThePlayerSees) {
  ASSERT_TRUE(host);
  GameObject* canvas = world.CreateGameObject<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* panel = world.CreateGameObject<RectTransform>("Panel", canvas->transform());
  auto* rt = static_cast<RectTransform*>(panel->transform());
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  panel->AddComponent<Image>()->color = {1, 0.5f, 0, 1};
  TempDirectory dir("sdl_host_test");
  std::filesystem::path file = dir.path() / "frame.png";
  // The frame is saved from inside the callback, while the loop is running, and false then ends
  // the loop after this one frame.
  host->Run([&](SdlHost& h) {
    EXPECT_TRUE(h.SaveFrame(file));
    return false;
  });
  SdlRuntime images(0, false, true);
  SDL_Surface* png = IMG_Load(file.c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  int w = 0, h = 0;
  // The picture is compared with the renderer's output size, in real pixels, which can differ from
  // the window's size on a high-density display.
  SDL_GetRendererOutputSize(host->renderer(), &w, &h);
  EXPECT_EQ(png->w, w);
  EXPECT_EQ(png->h, h);
  // Converted to one known 32-bit layout, so the pixel can be read the same way whatever format
  // the PNG was loaded in.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB888, 0);
  // The pitch is in bytes and may include padding, so a quarter of it, not the width, is the step
  // from row to row in 32-bit pixels. The mask below drops the unused top byte, and a green of 0.5
  // becomes 127.5, rounded up to 0x80.
  auto pixel = static_cast<const Uint32*>(rgb->pixels)[(h / 2) * (rgb->pitch / 4) + w / 2];
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF8000u) << "the panel's colour in the middle of the window";
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(png);
}

}  // namespace
}  // namespace engine
