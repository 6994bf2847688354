/*
 * Checks the triangle lists that shapes, partial fills, sliced images and textured quads are
 * turned into, without drawing anything. Most tests build triangles in the unit square, with y up,
 * and measure them with two helpers: one sums their area, the other asks whether a point lies in
 * them. Together these catch gaps, overlaps and pieces on the wrong side without fixing how a
 * shape is divided. Fill tests first turn an image's settings into convex regions and then clip a
 * square by them. The last test covers the mapping from the unit square to real corners.
 */
#include "engine/backend/sdl/shape_geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

// Half the cross product of two edges is a triangle's area, and the absolute value makes its
// winding irrelevant. Overlapping triangles are counted twice, so a correct total also speaks
// against overlaps. The halves of a unit square give 0.5 + 0.5 = 1.
float Area(const Triangles& t) {
  float a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 u = t[i + 1].p - t[i].p, v = t[i + 2].p - t[i].p;
    a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
  }
  return a;
}

// A point is inside when it is on the same side of all three edges; taking either sign accepts
// both windings, and a point on an edge counts as covered. A triangle without area could claim
// points outside it on its line, hence the check, which reaches only as far as the first triangle
// that covers the point.
bool Covers(const Triangles& t, Vec2 p) {
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec2 u = t[i + 1].p - t[i].p, v = t[i + 2].p - t[i].p;
    EXPECT_GT(std::fabs(u.x * v.y - u.y * v.x), 0.0f) << "no triangle without area";
    auto side = [&](Vec2 a, Vec2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    float s0 = side(t[i].p, t[i + 1].p), s1 = side(t[i + 1].p, t[i + 2].p), s2 = side(t[i + 2].p, t[i].p);
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

std::unique_ptr<Image> FilledImage(FillMethod method, float amount, int origin = 0, bool clockwise = true) {
  auto image = std::make_unique<Image>();
  Image& img = *image;
  img.type = ImageType::Filled;
  img.fillMethod = method;
  img.fillOrigin = origin;
  img.fillClockwise = clockwise;
  img.SetFillAmount(amount);
  return image;
}

TEST(ShapeGeometry, ShapesCoverWhatTheyShould) {
  Vec2 px{100, 100};
  EXPECT_NEAR(Area(ShapeTriangles(PlaceholderShape::Rect, px)), 1.0f, 1e-5f);
  EXPECT_NEAR(Area(ShapeTriangles(PlaceholderShape::Diamond, px)), 0.5f, 1e-5f);
  // A circle of diameter 1 has area 0.785. Straight-sided triangles only come near it, so the
  // tolerance is wider than for the exact shapes above.
  EXPECT_NEAR(Area(ShapeTriangles(PlaceholderShape::Circle, px)), kPi / 4, 0.01f);
  float round = Area(ShapeTriangles(PlaceholderShape::RoundRect, px));
  EXPECT_GT(round, 0.95f);
  EXPECT_LT(round, 1.0f);
  Triangles star = ShapeTriangles(PlaceholderShape::Star, px);
  EXPECT_TRUE(Covers(star, {0.5f, 0.98f})) << "the top point";
  EXPECT_FALSE(Covers(star, {0.5f, 0.1f})) << "between the two lower points";
}

// Each case names one point that must survive the cut and one that must not. A horizontal fill of
// 0.3 from origin 1 keeps x from 0.7 to 1, so 0.8 is inside and 0.6 is outside.
TEST(ShapeGeometry, FillsCutTheirShare) {
  struct Case {
    FillMethod method;
    float amount;
    int origin;
    bool clockwise;
    Vec2 inside, outside;
  } cases[] = {
      {FillMethod::Radial360, 0.25f, 0, true, {0.3f, 0.2f}, {0.7f, 0.3f}},    // from the bottom towards the left
      {FillMethod::Radial360, 0.25f, 0, false, {0.7f, 0.2f}, {0.3f, 0.2f}},   // towards the right
      {FillMethod::Radial360, 0.5f, 2, true, {0.8f, 0.5f}, {0.2f, 0.5f}},     // from the top, the right half
      {FillMethod::Radial360, 0.9f, 1, true, {0.2f, 0.8f}, {0.9f, 0.55f}},    // nearly all, from the right
      {FillMethod::Horizontal, 0.3f, 0, true, {0.2f, 0.9f}, {0.4f, 0.5f}},
      {FillMethod::Horizontal, 0.3f, 1, true, {0.8f, 0.1f}, {0.6f, 0.5f}},
      {FillMethod::Vertical, 0.6f, 0, true, {0.5f, 0.55f}, {0.5f, 0.65f}},
      {FillMethod::Radial90, 0.5f, 0, true, {0.2f, 0.8f}, {0.8f, 0.2f}},      // around the lower-left corner, from the top
  };
  Triangles quad = ShapeTriangles(PlaceholderShape::Rect, {100, 100});
  for (const Case& c : cases) {
    // The answer is a list because a pie of more than half a turn, such as the 0.9 case, is not
    // convex and needs several convex pieces.
    auto regions = FillRegions(*FilledImage(c.method, c.amount, c.origin, c.clockwise));
    Triangles cut = ClipTriangles(quad, std::span<const ConvexRegion>(regions));
    std::string what = std::string(kFillMethodNames[static_cast<int>(c.method)]) + " " + std::to_string(c.amount);
    EXPECT_TRUE(Covers(cut, c.inside)) << what;
    EXPECT_FALSE(Covers(cut, c.outside)) << what;
    // A bar, and a centred pie by quarters, cover exactly their amount of the square.
    bool exact = c.method == FillMethod::Horizontal || c.method == FillMethod::Vertical ||
                 (c.method == FillMethod::Radial360 && std::fmod(c.amount, 0.25f) == 0.0f);
    // At other angles a pie's share of the turn is not in general its share of a square's area, so
    // those cases are checked by their points alone. The pieces must not overlap, or the sum would
    // exceed the amount.
    if (exact) {
      EXPECT_NEAR(Area(cut), c.amount, 1e-4f) << what;
    }
  }
}

TEST(ShapeGeometry, FullAndEmptyFills) {
  Triangles quad = ShapeTriangles(PlaceholderShape::Rect, {100, 100});
  EXPECT_TRUE(FillRegions(*FilledImage(FillMethod::Radial360, 1)).empty()) << "all of it: nothing to cut";
  Image plain;
  EXPECT_TRUE(FillRegions(plain).empty());
  // An amount of 0 is judged by its effect: clipped by these regions, the square must have no area
  // left.
  auto none = FillRegions(*FilledImage(FillMethod::Radial360, 0));
  EXPECT_EQ(Area(ClipTriangles(quad, std::span<const ConvexRegion>(none))), 0.0f);
}

TEST(ShapeGeometry, ClippingInterpolatesTextureCoordinates) {
  Triangles quad = TexturedQuad({0.5f, 0, 0.5f, 1});  // the right half of a texture
  // A half-plane keeps the points whose dot product with the normal is at least the offset. Here
  // -x >= -0.5, which is x <= 0.5.
  ConvexRegion leftHalf{{{-1, 0}, -0.5f}};
  Triangles cut = ClipTriangles(quad, std::span<const HalfPlane>(leftHalf));
  ASSERT_FALSE(cut.empty());
  for (const ShapeVertex& v : cut) {
    EXPECT_LE(v.p.x, 0.5f + 1e-6f);
    // Corners made by the cut need coordinates in proportion to their place: at x = 0.5 the quad
    // is halfway through the texture's right half, so u is 0.75.
    EXPECT_NEAR(v.uv.x, 0.5f + v.p.x * 0.5f, 1e-5f);
    EXPECT_NEAR(v.uv.y, 1 - v.p.y, 1e-5f) << "texture rows run down";
  }
}

TEST(ShapeGeometry, SlicedQuadsKeepTheBorders) {
  // 10 % borders on screen map to 25 % of the texture on every side.
  Triangles nine = SlicedQuads({0, 0, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.25f, 0.25f, 0.25f, 0.25f});
  // Three columns by three rows, each cell two triangles of three vertices, make 54.
  EXPECT_EQ(nine.size(), 9u * 6u);
  EXPECT_NEAR(Area(nine), 1.0f, 1e-5f);
  for (const ShapeVertex& v : nine) {
    if (std::fabs(v.p.x - 0.1f) < 1e-6f) {
      EXPECT_NEAR(v.uv.x, 0.25f, 1e-6f);
    }
    if (std::fabs(v.p.y - 0.9f) < 1e-6f) {
      EXPECT_NEAR(v.uv.y, 0.25f, 1e-6f);
    }
  }
  // Borders wider than the widget shrink to meet.
  Triangles squeezed = SlicedQuads({0, 0, 1, 1}, {0.8f, 0, 0.8f, 0}, {0.25f, 0, 0.25f, 0});
  // Left at full width, the columns would measure 0.8, 0.6 running backwards, and 0.8, and the
  // area would come to 2.2 instead of 1.
  EXPECT_NEAR(Area(squeezed), 1.0f, 1e-5f);
}

// Corners run from the lower left up and round to the lower right. The centre is the mean of all
// four: x is (0 + 10 + 30 + 40) / 4 = 20 and y is 40 / 4 = 10.
TEST(ShapeGeometry, BilinearMapping) {
  Vec2 corners[4] = {{0, 0}, {10, 20}, {30, 20}, {40, 0}};  // a trapezoid
  EXPECT_EQ(MapUnitBilinear({0, 0}, corners), (Vec2{0, 0}));
  EXPECT_EQ(MapUnitBilinear({1, 1}, corners), (Vec2{30, 20}));
  EXPECT_EQ(MapUnitBilinear({0.5f, 0.5f}, corners), (Vec2{20, 10}));
  // An origin plus two edge vectors: (1, 1) + (2, 0) + (0, 3) = (3, 4).
  EXPECT_EQ(MapUnit({1, 1}, {1, 1}, {2, 0}, {0, 3}), (Vec2{3, 4}));
}

}  // namespace
}  // namespace engine
