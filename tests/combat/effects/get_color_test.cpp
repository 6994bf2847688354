// Reading a texture back: every pixel from the lower-left, row by row, one log line each.
#include <gtest/gtest.h>

#include "combat/effects/get_color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/log.hpp"
#include "engine/testing/driver.hpp"

namespace {

// A 2 x 2 texture with four different colours is read through GetColors, and both the returned
// list and the captured log are checked, so a swapped row or column would show.
TEST(ReadPixels, ReturnsAndLogsEveryPixelRowByRow) {
  engine::testing::Driver d;
  engine::LogCapture log(d.world().log());
  auto* reader = d.world().CreateGameObject("reader")->AddComponent<GetColor>();
  engine::Texture2D tex(2, 2);
  tex.SetPixel(0, 0, {1, 0, 0, 1});
  tex.SetPixel(1, 0, {0, 1, 0, 1});
  tex.SetPixel(0, 1, {0, 0, 1, 1});
  tex.SetPixel(1, 1, {1, 1, 1, 0});
  const std::vector<engine::Color> colors = reader->GetColors(tex);
  const std::vector<engine::Color> expected = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 0}};
  EXPECT_EQ(colors, expected);
  ASSERT_EQ(log.lines().size(), 4u);
  EXPECT_EQ(log.lines()[1].text, "RGBA(0.000, 1.000, 0.000, 1.000)");
  // A texture without pixels gives an empty list.
  EXPECT_TRUE(reader->GetColors(engine::Texture2D()).empty());
}

}  // namespace
