// Animated GIFs decoded into whole frames: what each frame shows once drawn over the ones
// before, how long it stays, and files that are damaged or too large.
#include "engine/media/gif_animation.hpp"

#include <gtest/gtest.h>

#include <array>

#include "tests/engine/media/gif_fixture.hpp"

namespace engine {
namespace {

using testing::GifFixtureFrame;
using testing::MakeGif;

using Rgba = std::array<std::uint8_t, 4>;
// Red, green and blue are entries 1, 2 and 3 of the fixture's palette, fully opaque; kClear has
// alpha 0.
constexpr Rgba kClear{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// A frame's rgba holds the whole screen row by row, four bytes a pixel, so the offset uses the
// screen's width and not that of the frame's own rectangle: on a 4-wide screen (1,1) starts at (1
// * 4 + 1) * 4 = 20. Nothing here checks the frame or the position; both must exist.
Rgba PixelAt(const GifAnimation& gif, int frame, int x, int y) {
  const Bytes& rgba = *gif.frames[static_cast<std::size_t>(frame)].rgba;
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(gif.width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

TEST(GifAnimationTest, FramesAreDrawnOverTheOnesBeforeWithTheirDisposal) {
  // A red screen; a green square at (1,1) kept; a blue square at (2,2) cleared after; a
  // green pixel at (0,0) that is undone after; then a frame of nothing but transparency.
  const Bytes file = MakeGif(4, 4, {
      {.colour = 1, .delayCentiseconds = 20},
      {.left = 1, .top = 1, .width = 1, .height = 1, .colour = 2, .delayCentiseconds = 5},
      {.left = 2, .top = 2, .width = 2, .height = 2, .colour = 3, .disposal = DISPOSE_BACKGROUND},
      {.left = 0, .top = 0, .width = 1, .height = 1, .colour = 2, .disposal = DISPOSE_PREVIOUS},
      {.left = 0, .top = 0, .width = 4, .height = 4, .colour = 0, .transparent = 0},
  });
  Result<GifAnimation> gif = DecodeGif(file);
  ASSERT_TRUE(gif.ok()) << gif.error();
  // Has to stop the test on a mismatch, because the table below indexes frames 0 to 4 directly.
  ASSERT_EQ(gif->frames.size(), 5u);
  EXPECT_EQ(gif->width, 4);
  // A disposal shows only in the frame that follows: blue at (3,3) is there in frame 2 and clear
  // in frame 3, and green at (0,0) is there in frame 3 and red again in frame 4.
  struct Seen {
    int frame, x, y;
    Rgba rgba;
  } seen[] = {
      {0, 0, 0, kRed},   {0, 3, 3, kRed},
      {1, 1, 1, kGreen}, {1, 0, 0, kRed},
      {2, 1, 1, kGreen}, {2, 3, 3, kBlue},
      {3, 3, 3, kClear}, {3, 0, 0, kGreen}, {3, 1, 1, kGreen},
      {4, 0, 0, kRed},   {4, 3, 3, kClear}, {4, 1, 1, kGreen},
  };
  for (const Seen& s : seen) {
    SCOPED_TRACE("frame " + std::to_string(s.frame) + " at " + std::to_string(s.x) + "," + std::to_string(s.y));
    EXPECT_EQ(PixelAt(*gif, s.frame, s.x, s.y), s.rgba);
  }
  EXPECT_FLOAT_EQ(gif->frames[0].delaySeconds, 0.2f);
  EXPECT_FLOAT_EQ(gif->frames[1].delaySeconds, 0.05f);
}

// Delays of 0 and 1 centiseconds both become the default, while the 5 centiseconds in the test
// above stay 0.05 s.
TEST(GifAnimationTest, AnInstantDelayPlaysAsATenthOfASecond) {
  Result<GifAnimation> gif = DecodeGif(MakeGif(2, 2, {{.delayCentiseconds = 0}, {.delayCentiseconds = 1}}));
  ASSERT_TRUE(gif.ok()) << gif.error();
  EXPECT_FLOAT_EQ(gif->frames[0].delaySeconds, kGifDefaultDelay);
  EXPECT_FLOAT_EQ(gif->frames[1].delaySeconds, kGifDefaultDelay);
}

// The 5 x 5 frame starts at (1,1) of a 2 x 2 screen, so a single pixel of it is visible.
TEST(GifAnimationTest, AFrameReachingPastTheScreenIsClipped) {
  Result<GifAnimation> gif = DecodeGif(MakeGif(2, 2, {{.colour = 1}, {.left = 1, .top = 1, .width = 5, .height = 5, .colour = 3}}));
  ASSERT_TRUE(gif.ok()) << gif.error();
  EXPECT_EQ(PixelAt(*gif, 1, 1, 1), kBlue);
  EXPECT_EQ(PixelAt(*gif, 1, 0, 0), kRed);
}

TEST(GifAnimationTest, DamagedOrOversizedFilesAreFailures) {
  const Bytes good = MakeGif(8, 8, {{.colour = 1}, {.colour = 2}});
  Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  Bytes noFrames = MakeGif(8, 8, {});
  // The signature is whole but two bytes are too few for a screen descriptor, so this fails past
  // the signature check, with a different message.
  Bytes garbage{'G', 'I', 'F', '8', '9', 'a', 0xff, 0xff};
  struct Case {
    const char* name;
    Bytes bytes;
    // Fields a case leaves out keep their defaults. For the pixel cap, one 8 x 8 frame is 64 and
    // would fit under 100; the two together make 128 and do not.
    GifLimits limits;
    const char* error;
  } cases[] = {
      {"empty", {}, {}, "not a GIF file"},
      {"not a GIF", Bytes{'P', 'N', 'G'}, {}, "not a GIF file"},
      {"truncated", truncated, {}, "GIF:"},
      {"no frames", noFrames, {}, "no frames"},
      {"header only", garbage, {}, "GIF:"},
      {"screen too wide", good, {.maxSide = 4}, "outside 1 .. 4"},
      {"too many frames", good, {.maxFrames = 1}, "more than 1 frames"},
      {"too many pixels", good, {.maxTotalPixels = 100}, "exceed 100 pixels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<GifAnimation> gif = DecodeGif(c.bytes, c.limits);
    ASSERT_FALSE(gif.ok());
    EXPECT_NE(gif.error().find(c.error), std::string::npos) << gif.error();
  }
}

}  // namespace
}  // namespace engine
