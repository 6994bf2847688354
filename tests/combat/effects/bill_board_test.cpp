// The billboard turns as the main camera is turned, frame after frame.
#include <gtest/gtest.h>

#include "combat/effects/bill_board.hpp"
#include "engine/core/game_object.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/camera.hpp"

namespace {

TEST(Billboard, TakesTheMainCamerasRotationEachFrame) {
  engine::testing::Driver d;
  engine::GameObject* board = d.world().CreateGameObject("board");
  board->AddComponent<BillBoard>();
  d.Frames(1);  // no camera yet: left as it is
  EXPECT_EQ(board->transform()->rotation(), engine::Quat::identity());

  engine::GameObject* eye = d.world().CreateGameObject("Main Camera");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  for (const engine::Vec3 turn : {engine::Vec3{30, 45, 0}, engine::Vec3{10, 200, 5}}) {
    eye->transform()->SetEulerAngles(turn);
    d.Frames(1);
    EXPECT_LT(engine::Angle(board->transform()->rotation(), eye->transform()->rotation()), 0.01f);
  }
}

}  // namespace
