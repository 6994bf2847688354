// Writing a texture pixel by pixel: the whole list row by row from the bottom, a list of the
// wrong length refused, and each hand-over counted so a backend knows to upload.
#include "engine/world/texture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(TexturePixels, AllPixelsGoRowByRowFromTheBottomAndComeBackTheSame) {
  Texture2D tex(3, 2);
  std::vector<Color> colors;
  for (int i = 0; i < 6; ++i) colors.push_back({i / 5.0f, 0, 1 - i / 5.0f, 1});
  ASSERT_TRUE(tex.SetPixels(colors));
  EXPECT_EQ(tex.GetPixel(2, 0).r, 0.4f) << "the third of the bottom row";
  EXPECT_EQ(tex.GetPixel(0, 1).r, 0.6f) << "the first of the next row up";
  const std::vector<Color> back = tex.GetPixels();
  ASSERT_EQ(back.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(back[i].r, colors[i].r, 0.5f / 255) << i;
}

TEST(TexturePixels, AListOfTheWrongLengthWritesNothing) {
  Texture2D tex(2, 2);
  const std::vector<Color> tooShort(3, Color::white()), tooLong(5, Color::white());
  EXPECT_FALSE(tex.SetPixels(tooShort));
  EXPECT_FALSE(tex.SetPixels(tooLong));
  EXPECT_EQ(tex.GetPixel(1, 1), Color::clear());
  EXPECT_TRUE(Texture2D().SetPixels({})) << "an empty texture takes an empty list";
}

TEST(TexturePixels, ApplyCountsEachHandOver) {
  Texture2D tex(1, 1);
  EXPECT_EQ(tex.appliedCount, 0u);
  tex.SetPixel(0, 0, Color::white());
  EXPECT_EQ(tex.appliedCount, 0u) << "writing alone hands nothing over";
  tex.Apply();
  tex.Apply();
  EXPECT_EQ(tex.appliedCount, 2u);
}

TEST(TexturePixels, ResamplingIntoATextureOfAnotherSizeSamplesBetweenCentres) {
  Texture2D source(2, 1);
  source.SetPixel(0, 0, Color::black());
  source.SetPixel(1, 0, Color::white());
  Texture2D wide(4, 1);
  ResampleInto(source, wide);
  std::vector<int> reds;
  for (int x = 0; x < 4; ++x) reds.push_back(wide.pixels[static_cast<std::size_t>(x) * 4]);
  EXPECT_EQ(reds, (std::vector<int>{0, 64, 191, 255}));
  Texture2D empty;
  ResampleInto(empty, wide);  // nothing to read: the target is kept
  EXPECT_EQ(wide.pixels[4], 64);
}

}  // namespace
}  // namespace engine
