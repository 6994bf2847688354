// The swipe rules: the threshold, the axis that wins, and the threshold's size on the screen.
#include "combat/move_handle.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "combat/player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"

namespace {

struct SwipeCase {
  float x, y;  // pixels, y up
  std::optional<FaceDir> dir;
};

TEST(MoveHandleSwipe, TheLongerAxisWinsPastTheThresholdAndTiesGoVertical) {
  constexpr float kSensitivity = 50;  // a 1000-pixel-wide screen
  const SwipeCase cases[] = {
      {30, 30, std::nullopt},          // diagonal, 42 pixels long
      {50, 0, std::nullopt},           // exactly the threshold is not past it
      {0, -50, std::nullopt},
      {60, 60, FaceDir::Up},           // equal components: the horizontal one is dropped
      {-60, 60, FaceDir::Up},
      {60, -60, FaceDir::Down},
      {-60, -60, FaceDir::Down},
      {51, 0, FaceDir::Right},
      {-51, 10, FaceDir::Left},
      {10, -49.5f, FaceDir::Down},     // short on each axis, long enough together
      {-49.5f, 10, FaceDir::Left},
      {20, 80, FaceDir::Up},
  };
  for (const SwipeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
    EXPECT_EQ(MoveHandle::SwipeDir(c.x, c.y, kSensitivity), c.dir);
  }
}

TEST(MoveHandleSwipe, TheThresholdIsATwentiethOfTheScreenWidth) {
  for (int width : {720, 1000, 1440}) {
    SCOPED_TRACE(width);
    engine::testing::Driver d(engine::testing::DriverOptions{.screenWidth = width});
    engine::GameObject* hero = d.world().CreateGameObject("Hero");
    hero->AddComponent<Player>();
    auto* handle = hero->AddComponent<MoveHandle>();
    d.Frames(1);
    EXPECT_FLOAT_EQ(handle->fingerActionSensitivity, 0.05f * static_cast<float>(width));
    EXPECT_EQ(handle->_player.get(), hero->GetComponent<Player>());
  }
}

}  // namespace
