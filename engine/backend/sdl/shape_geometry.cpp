/*
 * Builds lists of triangles in the unit square and cuts them down to the part a fill leaves
 * visible. Shapes come from fans around the centre or from quads; FillRegions and PieRegions
 * express a fill as convex regions, and ClipTriangles cuts triangles by a region's half-planes in
 * turn. The two Map functions carry points to screen corners. Nothing here keeps state.
 */
#include "engine/backend/sdl/shape_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};

float Dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

ShapeVertex Lerp(const ShapeVertex& a, const ShapeVertex& b, float t) {
  return {a.p + (b.p - a.p) * t, a.uv + (b.uv - a.uv) * t};
}

// Triangles fanned from the centre over a closed outline (every shape here is star-shaped
// around its centre, so the fan covers it exactly).
Triangles Fan(const std::vector<Vec2>& outline) {
  Triangles out;
  out.reserve(outline.size() * 3);
  for (size_t i = 0; i < outline.size(); ++i) {
    // The modulo pairs the last point with the first, closing the outline: n points give n
    // triangles.
    Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    out.push_back({kCentre, kCentre});
    // A fan's uv is its position, so v runs up here, not down as in TexturedQuad.
    out.push_back({a, a});
    out.push_back({b, b});
  }
  return out;
}

int CurveSegments(float pixelRadius, int least, int most) {
  return std::clamp(static_cast<int>(pixelRadius * 0.5f), least, most);
}

std::vector<Vec2> RoundRectOutline(Vec2 px) {
  // The radius is a fifth of the shorter side in pixels, then a fraction of each side: 200 by 100
  // gives r = 20, rx = 0.1, ry = 0.2 and 10 steps per corner. The tests avoid dividing by a side
  // of zero.
  float r = 0.2f * std::min(px.x, px.y);
  float rx = px.x > 0 ? r / px.x : 0, ry = px.y > 0 ? r / px.y : 0;
  int steps = CurveSegments(r, 3, 12);
  std::vector<Vec2> out;
  // Counterclockwise from the upper right, in step with the quarter turn that starts at 90 *
  // corner; another order would make the outline cross itself.
  const Vec2 centres[4] = {{1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}, {1 - rx, ry}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= steps; ++i) {
      float a = (90.0f * corner + 90.0f * i / steps) * kDeg2Rad;
      out.push_back({centres[corner].x + rx * std::cos(a), centres[corner].y + ry * std::sin(a)});
    }
  return out;
}

// Polygon (as a vertex list) cut by one half-plane, Sutherland-Hodgman.
std::vector<ShapeVertex> Cut(const std::vector<ShapeVertex>& poly, const HalfPlane& h) {
  std::vector<ShapeVertex> out;
  if (poly.empty()) return out;
  out.reserve(poly.size() + 2);
  for (size_t i = 0; i < poly.size(); ++i) {
    const ShapeVertex& a = poly[i];
    const ShapeVertex& b = poly[(i + 1) % poly.size()];
    float da = Dot2(h.normal, a.p) - h.offset, db = Dot2(h.normal, b.p) - h.offset;
    if (da >= 0) out.push_back(a);
    // The edge meets the line where the distance reaches zero: da = 0.3 and db = -0.1 give t =
    // 0.75. The signs differ here, so da - db is not zero.
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
  return out;
}

// A cut through a vertex or along an edge leaves slivers of no area: those are dropped.
void AppendFan(const std::vector<ShapeVertex>& poly, Triangles& out) {
  for (size_t i = 1; i + 1 < poly.size(); ++i) {
    Vec2 u = poly[i].p - poly[0].p, v = poly[i + 1].p - poly[0].p;
    if (std::fabs(u.x * v.y - u.y * v.x) < 1e-9f) continue;
    out.push_back(poly[0]);
    out.push_back(poly[i]);
    out.push_back(poly[i + 1]);
  }
}

// The half-plane left of the ray from `c` at `degrees` (counterclockwise from +x).
HalfPlane LeftOf(Vec2 c, float degrees) {
  float a = degrees * kDeg2Rad;
  // The ray's direction turned a quarter counterclockwise: 0 degrees gives (0, 1), which keeps
  // what lies above c. The whole line through c is the border, not just the ray.
  Vec2 n{-std::sin(a), std::cos(a)};
  return {n, Dot2(n, c)};
}

}  // namespace

Triangles ShapeTriangles(PlaceholderShape shape, Vec2 px) {
  switch (shape) {
    case PlaceholderShape::Rect: return TexturedQuad({0, 0, 1, 1});
    case PlaceholderShape::RoundRect: return Fan(RoundRectOutline(px));
    case PlaceholderShape::Diamond: return Fan({{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}});
    case PlaceholderShape::Circle: {
      // CurveSegments halves this again: a 40-pixel circle gives 62.8, so 31 segments of about 4
      // pixels each.
      int n = CurveSegments(std::max(px.x, px.y) * kPi * 0.5f, 16, 96);
      std::vector<Vec2> outline;
      for (int i = 0; i < n; ++i) {
        float a = 2 * kPi * i / n;
        outline.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
      }
      return Fan(outline);
    }
    case PlaceholderShape::Star: {
      std::vector<Vec2> outline;
      for (int i = 0; i < 10; ++i) {
        float a = (90.0f + 36.0f * i) * kDeg2Rad;
        // Even points are the tips, the first straight up; odd ones are the notches between them.
        float r = i % 2 == 0 ? 0.5f : 0.21f;
        outline.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
      }
      return Fan(outline);
    }
  }
  return {};
}

Triangles TexturedQuad(const Rect& uv) {
  // Unit y runs up, texture v down: the unit square's top edge takes the region's top.
  ShapeVertex ll{{0, 0}, {uv.x, uv.y + uv.height}}, ul{{0, 1}, {uv.x, uv.y}};
  ShapeVertex ur{{1, 1}, {uv.x + uv.width, uv.y}}, lr{{1, 0}, {uv.x + uv.width, uv.y + uv.height}};
  return {ll, ul, ur, ll, ur, lr};
}

Triangles SlicedQuads(const Rect& uv, Vec4 border, Vec4 uvBorder) {
  // Screen columns and rows in unit fractions, and the texture's matching ones. Borders wider
  // than the widget shrink evenly so they meet in the middle.
  auto fit = [](float a, float b) {
    float sum = a + b;
    // Borders of 0.75 and 0.75 become 0.5 each; unscaled, the columns would overlap.
    return sum > 1 ? std::pair{a / sum, b / sum} : std::pair{a, b};
  };
  auto [left, right] = fit(border.x, border.z);
  auto [bottom, top] = fit(border.y, border.w);
  const float xs[4] = {0, left, 1 - right, 1};
  const float ys[4] = {0, bottom, 1 - top, 1};
  const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.z, uv.x + uv.width};
  // v runs down: the bottom row of the screen is the bottom of the region.
  const float vs[4] = {uv.y + uv.height, uv.y + uv.height - uvBorder.y, uv.y + uvBorder.w, uv.y};
  Triangles out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // A zero border, or two borders that meet, leaves a column or row with no extent.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      ShapeVertex ll{{xs[col], ys[row]}, {us[col], vs[row]}};
      ShapeVertex ul{{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}};
      ShapeVertex ur{{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}};
      ShapeVertex lr{{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}};
      out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
    }
  return out;
}

Triangles ClipTriangles(const Triangles& triangles, std::span<const HalfPlane> region) {
  if (region.empty()) return triangles;
  Triangles out;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    std::vector<ShapeVertex> poly{triangles[i], triangles[i + 1], triangles[i + 2]};
    for (const HalfPlane& h : region) {
      poly = Cut(poly, h);
      if (poly.size() < 3) break;
    }
    if (poly.size() >= 3) AppendFan(poly, out);
  }
  return out;
}

Triangles ClipTriangles(const Triangles& triangles, std::span<const ConvexRegion> regions) {
  // No regions means no cut, so an empty result has to be asked for with a region that nothing
  // meets, as PieRegions does for a zero sweep.
  if (regions.empty()) return triangles;
  Triangles out;
  for (const ConvexRegion& r : regions) {
    Triangles part = ClipTriangles(triangles, std::span<const HalfPlane>(r));
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<ConvexRegion> PieRegions(const RadialFill& pie) {
  float sweep = std::fabs(pie.sweepDegrees);
  if (sweep >= 360.0f) return {};
  if (sweep <= 0.0f) return {ConvexRegion{{{1, 0}, 2}}};  // nothing of the unit square
  // A negative sweep becomes a positive one from its far end: start 90 with sweep -120 runs from
  // -30 to 90, in wedges -30 to 60 and 60 to 90.
  float from = pie.sweepDegrees < 0 ? pie.startDegrees + pie.sweepDegrees : pie.startDegrees;
  std::vector<ConvexRegion> out;
  // Two half-planes can only bound a wedge of up to half a turn, so wider sweeps have to be split.
  for (float done = 0; done < sweep; done += 90.0f) {
    float a0 = from + done, a1 = from + std::min(done + 90.0f, sweep);
    HalfPlane afterStart = LeftOf(pie.center, a0);
    HalfPlane beforeEnd = LeftOf(pie.center, a1);
    beforeEnd.normal = -beforeEnd.normal;
    beforeEnd.offset = -beforeEnd.offset;
    out.push_back({afterStart, beforeEnd});
  }
  return out;
}

std::vector<ConvexRegion> FillRegions(const Image& image) {
  if (!image.filled() || image.fillAmount() >= 1.0f) return {};
  switch (image.fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      Rect r = image.FilledRect({0, 0, 1, 1});
      // Upper limits are negated to fit the "at least offset" form: x <= 0.4 becomes -x >= -0.4.
      return {ConvexRegion{{{1, 0}, r.x}, {{-1, 0}, -(r.x + r.width)}, {{0, 1}, r.y}, {{0, -1}, -(r.y + r.height)}}};
    }
    default: return PieRegions(image.radialFill());
  }
}

Vec2 MapUnit(Vec2 unit, Vec2 lowerLeft, Vec2 right, Vec2 up) { return lowerLeft + right * unit.x + up * unit.y; }

// Interpolates along the bottom and top edges by x, then between them by y; (0.5, 0.5) lands on
// the average of the four corners.
Vec2 MapUnitBilinear(Vec2 u, const Vec2 (&c)[4]) {
  Vec2 bottom = c[0] + (c[3] - c[0]) * u.x;
  Vec2 top = c[1] + (c[2] - c[1]) * u.x;
  return bottom + (top - bottom) * u.y;
}

}  // namespace engine
