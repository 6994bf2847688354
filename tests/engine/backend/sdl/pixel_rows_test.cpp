// Shapes cut into triangles, turned into boxes of pixels: every pixel whose centre is inside a
// triangle is covered, by exactly one box, and nothing else is; edges two triangles share
// leave neither a seam nor a double row.
#include "engine/backend/sdl/pixel_rows.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr int kWidth = 64, kHeight = 48;

struct Triangle {
  Vec2 a, b, c;
};

// How many boxes cover each pixel of the target.
std::vector<int> Coverage(const std::vector<PixelBox>& boxes) {
  std::vector<int> count(kWidth * kHeight, 0);
  for (const PixelBox& b : boxes) {
    EXPECT_GT(b.width, 0);
    EXPECT_GT(b.height, 0);
    for (int y = b.y; y < b.y + b.height; ++y)
      for (int x = b.x; x < b.x + b.width; ++x) {
        EXPECT_TRUE(x >= 0 && y >= 0 && x < kWidth && y < kHeight) << "a box off the target at " << x << ", " << y;
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) ++count[y * kWidth + x];
      }
  }
  return count;
}

bool Inside(const Triangle& t, Vec2 p) {
  auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
  const float s0 = side(t.a, t.b), s1 = side(t.b, t.c), s2 = side(t.c, t.a);
  return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

std::vector<PixelBox> Boxes(PixelRows& rows, const std::vector<Triangle>& shape) {
  rows.Begin(kWidth, kHeight);
  for (const Triangle& t : shape) rows.AddTriangle(t.a, t.b, t.c);
  return rows.Join();
}

// A fan from `centre` over `n` points of an outline, alternately at radius r0 and r1; every
// other triangle turned the other way when `mixed`.
std::vector<Triangle> Fan(Vec2 centre, float r0, float r1, int n, bool mixed = false) {
  std::vector<Triangle> out;
  auto at = [&](int i) {
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float r = i % 2 == 0 ? r0 : r1;
    return centre + Vec2{std::cos(a), std::sin(a)} * r;
  };
  for (int i = 0; i < n; ++i) {
    if (mixed && i % 2 == 1)
      out.push_back({centre, at(i + 1), at(i)});
    else
      out.push_back({centre, at(i), at(i + 1)});
  }
  return out;
}

TEST(PixelRows, EveryPixelWhoseCentreIsInsideIsCoveredOnce) {
  // Corners placed so no pixel centre lies on an edge, where "inside" would be a tie.
  struct Case {
    std::string name;
    std::vector<Triangle> shape;
  };
  const std::vector<Case> cases = {
      {"a circle of slivers", Fan({31.37f, 23.61f}, 17.3f, 17.3f, 96)},
      {"a star, not convex", Fan({30.29f, 22.83f}, 20.1f, 7.7f, 10)},
      {"a fan turned either way", Fan({30.29f, 22.83f}, 15.1f, 15.1f, 12, true)},
      {"a quad cut in two",
       {{{5.3f, 4.2f}, {40.7f, 9.1f}, {50.9f, 40.3f}}, {{5.3f, 4.2f}, {50.9f, 40.3f}, {8.1f, 35.7f}}}},
      {"a thin sliver", {{{2.2f, 3.3f}, {61.7f, 5.1f}, {2.4f, 4.1f}}}},
      {"partly off the target", {{{-20.3f, -10.1f}, {80.2f, 20.3f}, {10.1f, 70.2f}}}},
  };
  PixelRows rows;
  for (const Case& c : cases) {
    const std::vector<int> count = Coverage(Boxes(rows, c.shape));
    int covered = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool inside = false;
        for (const Triangle& t : c.shape) inside = inside || Inside(t, {x + 0.5f, y + 0.5f});
        ASSERT_EQ(count[y * kWidth + x], inside ? 1 : 0) << c.name << " at pixel " << x << ", " << y;
        covered += inside;
      }
    EXPECT_GT(covered, 0) << c.name;
  }
}

TEST(PixelRows, EdgesThroughPixelCentresCountForOneSideOnly) {
  // A square whose sides and diagonal run through pixel centres, cut along the diagonal: the
  // centres on its left and top sides are in, those on its right and bottom sides are not,
  // those on the diagonal in one half only. Ten by ten pixels, one box.
  PixelRows rows;
  const Vec2 tl{10.5f, 10.5f}, tr{20.5f, 10.5f}, br{20.5f, 20.5f}, bl{10.5f, 20.5f};
  EXPECT_EQ(Boxes(rows, {{tl, tr, br}, {tl, br, bl}}), (std::vector<PixelBox>{{10, 10, 10, 10}}));
  // The same square as two halves drawn apart covers the same pixels, each once.
  std::vector<int> halves(kWidth * kHeight, 0);
  for (const std::vector<Triangle>& half : {std::vector<Triangle>{{tl, tr, br}}, std::vector<Triangle>{{tl, br, bl}}}) {
    const std::vector<int> count = Coverage(Boxes(rows, half));
    for (std::size_t i = 0; i < count.size(); ++i) halves[i] += count[i];
  }
  EXPECT_EQ(halves, Coverage({{10, 10, 10, 10}}));
}

TEST(PixelRows, ShapesWithNothingToCoverGiveNoBoxes) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<Triangle>> cases = {
      {},
      {{{3, 3}, {20, 20}, {40, 40}}},                // no area
      {{{3.2f, 3.2f}, {3.4f, 3.9f}, {3.3f, 3.1f}}},  // inside one pixel, missing its centre
      {{{-30, -30}, {-10, -30}, {-20, -5}}},         // off the target
      {{{nan, 3}, {20, 20}, {40, 3}}},
      {{{inf, 3}, {20, 20}, {40, 3}}},
  };
  PixelRows rows;
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(Boxes(rows, cases[i]).empty()) << "case " << i;
}

TEST(PixelRows, RowsOfOneExtentJoinIntoOneBox) {
  // A rectangle lined up with the pixels, cut in two, is one box; a trapezoid widening by a
  // pixel each side every row is one box a row.
  PixelRows rows;
  EXPECT_EQ(Boxes(rows, {{{4, 6}, {30, 6}, {30, 16}}, {{4, 6}, {30, 16}, {4, 16}}}),
            (std::vector<PixelBox>{{4, 6, 26, 10}}));
  const std::vector<PixelBox> trapezoid = Boxes(rows, {{{30, 0}, {40, 0}, {60, 20}}, {{30, 0}, {60, 20}, {10, 20}}});
  EXPECT_EQ(trapezoid.size(), 20u);
  for (const PixelBox& b : trapezoid) EXPECT_EQ(b.height, 1);
}

}  // namespace
}  // namespace engine
