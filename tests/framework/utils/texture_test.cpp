/*
 * Checks texture scaling and cropping on images of a few pixels whose results can be worked out by
 * hand. Most tests paint a source, run one operation and compare the red bytes that Reds collects
 * row by row from y = 0, the bottom row.
 */
#include "framework/utils/texture.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

std::vector<int> Reds(const Texture2D& texture) {
  std::vector<int> out;
  for (int y = 0; y < texture.height; ++y)
    for (int x = 0; x < texture.width; ++x) out.push_back(texture.pixels[(y * texture.width + x) * 4]);
  return out;
}

TEST(ScaleTexture, SamplesBetweenPixelCentresAtTheSameRelativePosition) {
  Texture2D source(2, 1);
  source.SetPixel(0, 0, {0, 0, 0, 1});
  source.SetPixel(1, 0, {1, 1, 1, 1});
  TexturePtr wide = QJUtils::ScaleTexture(&source, 4, 1);
  ASSERT_TRUE(wide);
  // Target pixel x samples the source at (x + 0.5) * 2 / 4 - 0.5, which gives -0.25, 0.25, 0.75
  // and 1.25. The outer two are held at the edges; the inner two give 63.75 and 191.25, rounded to
  // 64 and 191.
  EXPECT_EQ(Reds(*wide), (std::vector<int>{0, 64, 191, 255})) << "the ends hold the edge pixels";

  TexturePtr narrow = QJUtils::ScaleTexture(wide.get(), 2, 1);
  EXPECT_EQ(Reds(*narrow), (std::vector<int>{32, 223}));
}

TEST(ScaleTexture, SameSizeIsACopyAndTheFormatIsKept) {
  Texture2D source(3, 2, TextureFormat::RGB24);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.SetPixel(x, y, {x / 2.0f, y * 1.0f, 0.5f, 0.0f});
  TexturePtr copy = ScaleBilinear(&source, 3, 2);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->format, TextureFormat::RGB24);
  EXPECT_EQ(copy->pixels, source.pixels);
  EXPECT_EQ(source.pixels[3], 255) << "a texture without alpha keeps alpha at 255";
}

TEST(ScaleTexture, NothingForAMissingSourceOrAnEmptyTarget) {
  Texture2D source(2, 2);
  EXPECT_EQ(QJUtils::ScaleTexture(nullptr, 2, 2), nullptr);
  EXPECT_EQ(QJUtils::ScaleTexture(&source, 0, 2), nullptr);
  Texture2D empty;
  EXPECT_EQ(QJUtils::ScaleTexture(&empty, 2, 2), nullptr);
}

TEST(CropLowerLeft, KeepsTheBottomRowsAndLeftColumns) {
  Texture2D source(3, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) source.SetPixel(x, y, {(y * 3 + x) / 255.0f, 0, 0, 1});
  TexturePtr part = CropLowerLeft(source, 2, 5);
  ASSERT_EQ(part->width, 2);
  ASSERT_EQ(part->height, 3) << "clamped to the source";
  // Each pixel's red is y * 3 + x, so the missing 2, 5 and 8 are the cut right column.
  EXPECT_EQ(Reds(*part), (std::vector<int>{0, 1, 3, 4, 6, 7}));
}

}  // namespace
