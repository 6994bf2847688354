/*
 * Stateless helpers that parse colours, convert points between screen and rectangle space, measure
 * signed angles at a path corner and build point lists for colliders. World positions go through
 * the main camera and then share the screen conversion. Both angle functions take their sign from
 * Side, which rests on GetVerticalDir, so changing that turn flips both. Input that cannot be used
 * yields a fallback value or an empty list, not an error.
 */
#include "framework/ui/ui_tools.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/rect_transform_utility.hpp"
#include "engine/scene/json_fields.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/line_renderer.hpp"

namespace {

struct NamedColor {
  const char* name;
  int r, g, b;
};

// Names must be lower case, because the lookup lowers the caller's text first.
constexpr NamedColor kNamedColors[] = {
    {"red", 255, 0, 0},        {"cyan", 0, 255, 255},      {"blue", 0, 0, 255},      {"darkblue", 0, 0, 160},
    {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128}, {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},
    {"fuchsia", 255, 0, 255},  {"white", 255, 255, 255},   {"silver", 192, 192, 192}, {"grey", 128, 128, 128},
    {"black", 0, 0, 0},        {"orange", 255, 165, 0},    {"brown", 165, 42, 42},   {"maroon", 128, 0, 0},
    {"green", 0, 128, 0},      {"olive", 128, 128, 0},     {"navy", 0, 0, 128},      {"teal", 0, 128, 128},
    {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
};

constexpr engine::Color kBlue{0, 0, 1, 1};

engine::Vec3 Flat(engine::Vec2 v) { return {v.x, v.y, 0}; }

// Degrees between two vectors, 0..180 (0 when either is zero).
float AngleBetween(engine::Vec3 from, engine::Vec3 to) {
  const float d = std::sqrt(engine::Dot(from, from) * engine::Dot(to, to));
  if (d < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN; hence the clamp.
  return std::acos(std::clamp(engine::Dot(from, to) / d, -1.0f, 1.0f)) * engine::kRad2Deg;
}

// Which side of the line a -> b the point c lies on: + towards the direction turned by -90
// degrees about z, - away from it, 0 on the line (within the rounding of that turn).
float Side(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
  const engine::Vec3 leg = c - b;
  // With a (0,0), b (1,0), c (2,-1), the turned direction is (0,-1) and the leg (1,-1), so side is
  // +1.
  const float side = engine::Dot(UITools::GetVerticalDir(b, a), leg);
  // The tolerance grows with the leg, so it limits the angle, not the distance. A zero leg (c
  // equal to b) counts as on the line.
  return std::fabs(side) <= 1e-5f * leg.magnitude() ? 0.0f : side;
}

}  // namespace

engine::Color UITools::colorHx16toRGB(std::string_view text) {
  // Only text with a leading '#' is read as hex; "ff0000" without it is looked up as a name and
  // ends as blue.
  if (!text.empty() && text[0] == '#') return engine::ParseColorText(text).value_or(kBlue);
  std::string lower(text);
  // tolower is undefined for negative char values, hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const NamedColor& n : kNamedColors)
    if (lower == n.name) return {n.r / 255.0f, n.g / 255.0f, n.b / 255.0f, 1};
  return kBlue;
}

engine::Vec2 UITools::PositionConvert(engine::Transform* tran, engine::Vec2 pos, engine::Canvas* theCanvas) {
  // A null tran, a missing parent and a parent that is no rectangle all end in the canvas branch;
  // with a rectangle, theCanvas is not used.
  auto* parent = tran ? dynamic_cast<engine::RectTransform*>(tran->parent()) : nullptr;
  if (parent) return engine::RectTransformUtility::ScreenPointToLocalPoint(*parent, pos).value_or(engine::Vec2{});
  return theCanvas ? theCanvas->ScreenToCanvasPoint(pos) : pos;
}

engine::Vec2 UITools::GetScreenPos(engine::Transform* worldObj, engine::Transform* uiObj, engine::Canvas* theCanvas) {
  if (!worldObj) return {};
  engine::Camera* camera = engine::Camera::main(worldObj->gameObject()->world());
  if (!camera) return {};
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldObj->position());
  return PositionConvert(uiObj, {screen.x, screen.y}, theCanvas);
}

engine::Vec3 UITools::V3RotateAround(engine::Vec3 source, float angle, engine::Vec3 axis) {
  return engine::Quat::AngleAxis(angle, axis) * source;
}

engine::Vec3 UITools::GetVerticalDir(engine::Vec3 a, engine::Vec3 b) {
  // The direction runs from b to a, so the argument order matters: a (0,1), b (0,0) gives (1,0).
  return engine::Quat::Euler(0, 0, -90) * (a - b).normalized();
}

float UITools::GetAngleMin(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
  const float side = Side(a, b, c);
  if (side == 0) return 180;
  // Both vectors start or end so that the interior angle results: for a (0,0), b (1,0), c (2,-1)
  // this gives 135, where GetAngleMax gives 45.
  const float angle = AngleBetween(b - a, b - c);
  return side > 0 ? angle : -angle;
}

float UITools::GetAngleMax(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c) {
  const float side = Side(a, b, c);
  const float angle = AngleBetween(b - a, c - b);
  // On the line the angle is near 0 or 180, and is snapped to exactly that.
  if (side == 0) return angle < 90 ? 0.0f : 180.0f;
  return side > 0 ? angle : -angle;
}

std::vector<engine::Vec2> UITools::GetDrawCircleCollider(float radius, int pointCount) {
  std::vector<engine::Vec2> points;
  if (pointCount < 1) return points;
  points.reserve(static_cast<size_t>(pointCount) + 3);
  for (int i = 0; i < pointCount + 3; ++i) {
    // The angle comes from k, not i, so the repeated points equal the first ones exactly. A
    // pointCount of 4 gives indices 0, 1, 2, 3, 0, 1, 2.
    const int k = i % pointCount;
    const float rad = static_cast<float>(k) * 360.0f / static_cast<float>(pointCount) * engine::kDeg2Rad;
    points.push_back({std::sin(rad) * radius, std::cos(rad) * radius});
  }
  return points;
}

std::vector<engine::Vec2> UITools::TrajectoryCreatePolygonCollider(const engine::LineRenderer* lineRenderer,
                                                                  float line_width, float density, bool isLoop) {
  std::vector<engine::Vec2> outline;
  if (!lineRenderer || lineRenderer->positionCount() < 2) return outline;
  std::vector<engine::Vec2> path;
  for (const engine::Vec3& p : lineRenderer->positions()) path.push_back({p.x, p.y});
  // On a loop the first and last samples now coincide, which is why the neighbour lookup below
  // wraps to n - 2 and 1 instead of n - 1 and 0.
  if (isLoop) path.push_back(path.front());

  // Resample at `density` points per unit, keeping every corner of the line.
  std::vector<engine::Vec2> samples;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // Each segment adds its start but not its end, so shared corners appear once; the last point
    // is added after the loop.
    samples.push_back(path[i]);
    const float length = (path[i + 1] - path[i]).magnitude();
    // Length 2 at density 3 gives 6 - 1 = 5 inner points, 1/3 apart. A product below 2 gives 0 or
    // -1, and no inner points.
    const int extra = density > 0 ? static_cast<int>(std::floor(length * density)) - 1 : 0;
    for (int k = 1; k <= extra; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(extra + 1);
      samples.push_back(path[i] + (path[i + 1] - path[i]) * t);
    }
  }
  samples.push_back(path.back());

  const size_t n = samples.size();
  const float half = line_width * 0.5f;
  std::vector<engine::Vec2> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction here: from the previous sample to the next (wrapping on a loop).
    engine::Vec2 prev = i > 0 ? samples[i - 1] : (isLoop ? samples[n - 2] : samples[i]);
    engine::Vec2 next = i + 1 < n ? samples[i + 1] : (isLoop ? samples[1] : samples[i]);
    // Spanning both neighbours gives a corner the averaged direction; the ends of an open line
    // have one neighbour and use themselves as the other.
    engine::Vec3 dir = Flat(next - prev).normalized();
    engine::Vec2 normal{-dir.y, dir.x};
    left[i] = samples[i] + normal * half;
    right[i] = samples[i] - normal * half;
  }
  outline = left;
  // The right side is reversed so that the outline runs around the band without crossing over. A
  // line (0,0) to (4,0) of width 2 and density 0 gives (0,1), (4,1), (4,-1), (0,-1).
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return outline;
}
