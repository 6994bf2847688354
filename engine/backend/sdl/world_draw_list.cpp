/*
 * Builds the frame's list of projected world items from the scene. The camera is found first, and
 * without one the list stays empty on black; then a Projector and the gathered lighting are set up
 * and shared by the helpers that add renderers, particles and lines. Each helper drops what cannot
 * be projected or lies off the screen, and appends the rest in screen pixels with a depth. A final
 * sort turns collection order into drawing order. Glyphs are views into the style table, so the
 * table must outlive the list.
 */
#include "engine/backend/sdl/world_draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/world_lighting.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"
#include "engine/world/camera.hpp"
#include "engine/world/line_renderer.hpp"
#include "engine/world/particle_simulation.hpp"
#include "engine/world/particle_system.hpp"
#include "engine/world/renderer.hpp"

namespace engine {

namespace {

constexpr float kGlyphShare = 0.62f;  // of a shape's smaller side
constexpr float kScreenMargin = 8;    // pixels beyond the screen still drawn (a glyph may overhang)

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Projects through one camera, whose axes are read once in the constructor. It keeps a reference
// to the camera, so it is meant to live within one collection, while the camera stays put.
class Projector {
 public:
  Projector(const Camera& camera, Vec2 screen) : camera_(camera), screen_(screen) {
    const Transform* t = camera.transform();
    position_ = t->position();
    Quat r = t->rotation();
    right_ = r * Vec3::right();
    up_ = r * Vec3::up();
    forward_ = r * Vec3::forward();
  }

  // Screen point and depth in front of the camera; false behind the near plane.
  bool Project(Vec3 world, Vec2& screen, float* depth = nullptr) const {
    Vec3 s = camera_.WorldToScreenPoint(world);
    // Written as a negated comparison so that a NaN depth is refused as well; the sort at the end
    // relies on depths that compare properly.
    if (!(s.z >= camera_.nearClipPlane) || !std::isfinite(s.x) || !std::isfinite(s.y)) return false;
    screen = {s.x, s.y};
    if (depth) *depth = s.z;
    return true;
  }
  // The on-screen length of `worldLength` across the view at `world`.
  float PixelsAcross(Vec3 world, Vec2 screenAtWorld, float worldLength) const {
    Vec2 side;
    // Projects a second point, offset along the camera's right axis, and measures the gap, so the
    // camera's own projection sets the scale. It gives 0 if that point fails; the callers apply
    // their own minimum size.
    if (!Project(world + right_ * worldLength, side)) return 0;
    return (side - screenAtWorld).magnitude();
  }
  bool OnScreen(const Vec2* points, int count, float pad = 0) const {
    // Tests the bounding box of the points, so it may keep a shape that just misses the screen. At
    // least one point is needed; `pad` adds a dot's radius or a line's width.
    float lx = points[0].x, hx = lx, ly = points[0].y, hy = ly;
    for (int i = 1; i < count; ++i) {
      lx = std::min(lx, points[i].x), hx = std::max(hx, points[i].x);
      ly = std::min(ly, points[i].y), hy = std::max(hy, points[i].y);
    }
    float m = kScreenMargin + pad;
    return hx >= -m && lx <= screen_.x + m && hy >= -m && ly <= screen_.y + m;
  }

  Vec3 right() const { return right_; }
  Vec3 up() const { return up_; }
  Vec3 forward() const { return forward_; }

 private:
  const Camera& camera_;
  Vec2 screen_;
  Vec3 position_, right_, up_, forward_;
};

bool InMask(int cullingMask, const GameObject* o) {
  // Layers outside 0..31 have no bit in the mask and pass; the range test also keeps the shift
  // valid. Layer 3 tests the bit of value 8.
  int layer = o->layer();
  return layer < 0 || layer > 31 || (cullingMask & (1 << layer)) != 0;
}

float SmallerSide(const Vec2 (&c)[4]) {
  // Perspective can make opposite edges differ in length, so the shorter of each pair counts and
  // the glyph is sized to the narrow end.
  float w = std::min((c[3] - c[0]).magnitude(), (c[2] - c[1]).magnitude());
  float h = std::min((c[1] - c[0]).magnitude(), (c[2] - c[3]).magnitude());
  return std::min(w, h);
}

void AddRenderer(const Renderer& r, const WorldStyle& style, Vec2 cells, const Projector& view,
                 const WorldLighting& light, std::vector<WorldDrawItem>& out) {
  const Transform* t = r.transform();
  WorldDrawItem item;
  item.object = r.gameObject();
  item.sortingOrder = r.sortingOrder;
  item.shape = style.shape;
  item.glyph = style.glyph;
  Color base = Times(style.color, r.tint());
  Vec3 world[4];
  Vec3 centre, normal;
  if (style.kind == WorldStyleKind::Tile) {
    // Cell (0, 0) is centred on the object; a footprint runs on along local +x and +z.
    float half = style.size.x * 0.5f, lift = style.size.y;
    // A tile of size 1 on 2 by 1 cells has half = 0.5 and spans x from -0.5 to 1.5 and z from -0.5
    // to 0.5. The style's y size is the height at which the tile lies.
    float x0 = -half, x1 = cells.x - 1 + half, z0 = -half, z1 = cells.y - 1 + half;
    world[0] = t->TransformPoint({x0, lift, z0});
    world[1] = t->TransformPoint({x0, lift, z1});
    world[2] = t->TransformPoint({x1, lift, z1});
    world[3] = t->TransformPoint({x1, lift, z0});
    centre = t->TransformPoint({(x0 + x1) * 0.5f, lift, (z0 + z1) * 0.5f});
    normal = t->rotation() * Vec3::up();
    item.flat = true;
    if (style.border) {
      item.hasBorder = true;
      item.border = Times(*style.border, r.tint());
    }
  } else {
    // A standee facing the camera, its foot on the footprint's centre.
    Vec3 foot = t->TransformPoint({(cells.x - 1) * 0.5f, 0, (cells.y - 1) * 0.5f});
    // Absolute values keep a mirrored object's figure upright and its corners in order. The longer
    // footprint side widens it: 2 by 1 cells double the width, with the foot at local x 0.5.
    Vec3 scale = t->lossyScale();
    float w = style.size.x * std::fabs(scale.x) * std::max(cells.x, cells.y);
    float h = style.size.y * std::fabs(scale.y);
    // Built from the camera's axes, so the object's own rotation does not turn the figure.
    Vec3 halfSide = view.right() * (w * 0.5f), height = view.up() * h;
    world[0] = foot - halfSide;
    world[1] = foot - halfSide + height;
    world[2] = foot + halfSide + height;
    world[3] = foot + halfSide;
    centre = foot + height * 0.5f;
    normal = -view.forward();
  }
  // A quad with any corner nearer than the near plane is left out whole; it is not cut at the
  // plane.
  for (int i = 0; i < 4; ++i)
    if (!view.Project(world[i], item.corners[i])) return;
  Vec2 c;
  // The centre's depth serves both the shading and the sort, so a large quad is ordered by its
  // middle.
  if (!view.Project(centre, c, &item.distance) || !view.OnScreen(item.corners, 4)) return;
  item.color = light.Shade(base, centre, normal, item.distance);
  if (item.hasBorder) item.border = light.Shade(item.border, centre, normal, item.distance);
  item.glyphPixels = item.glyph.empty() ? 0 : kGlyphShare * SmallerSide(item.corners);
  out.push_back(item);
}

// The renderer's colour or float property: its block's value, else its material's.
Color PropertyColor(const Renderer& r, const std::string& name, Color fallback) {
  if (r.propertyBlock().HasColor(name)) return r.propertyBlock().GetColor(name);
  if (r.material().HasColor(name)) return r.material().GetColor(name);
  return fallback;
}

float PropertyFloat(const Renderer& r, const std::string& name, float fallback) {
  if (r.propertyBlock().HasFloat(name)) return r.propertyBlock().GetFloat(name);
  if (r.material().HasFloat(name)) return r.material().GetFloat(name);
  return fallback;
}

void SetBackdrop(const Renderer& r, const WorldStyle& style, std::vector<BackdropStop>& out) {
  const Color plain = Times(style.color, r.tint());
  // Without gradient colours, two equal stops fill the screen evenly.
  if (style.gradient.empty()) {
    out = {{0, plain}, {1, plain}};
    return;
  }
  const std::size_t n = style.gradient.size();
  out.clear();
  for (std::size_t i = 0; i < n; ++i) {
    // Default heights are evenly spaced: three colours fall at 0, 0.5 and 1. A single colour is
    // placed at 0, which avoids dividing by zero.
    const float even = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
    float at = i < style.stops.size() ? PropertyFloat(r, style.stops[i], even) : even;
    // Stops run downwards: one above the last is taken at the last's height.
    at = std::clamp(at, out.empty() ? 0.0f : out.back().at, 1.0f);
    // Gradient entries are property names looked up on the renderer, so one style can show
    // different colours; a missing property gives the plain tinted colour.
    out.push_back({at, PropertyColor(r, style.gradient[i], plain)});
  }
}

void AddParticles(const ParticleSystem& system, const Projector& view, std::vector<WorldDrawItem>& out) {
  for (const Particle& p : system.particles()) {
    Vec3 at = system.WorldPosition(p);
    WorldDrawItem item;
    item.kind = WorldItemKind::Dot;
    item.object = system.gameObject();
    if (!view.Project(at, item.corners[0], &item.distance)) continue;
    // The particle's size is a diameter, halved here for the radius. The floor of half a pixel
    // keeps distant particles visible.
    item.size = std::max(0.5f, view.PixelsAcross(at, item.corners[0], system.CurrentSize(p) * 0.5f));
    if (!view.OnScreen(item.corners, 1, item.size)) continue;
    item.color = system.CurrentColor(p);
    out.push_back(item);
  }
}

void AddLine(const LineRenderer& line, const Projector& view, std::vector<WorldDrawItem>& out) {
  std::vector<Vec3> points = line.WorldPositions();
  // Besides having no segment to draw, fewer than two points would make the divisor below zero or
  // wrap the unsigned subtraction.
  if (points.size() < 2) return;
  float last = static_cast<float>(points.size() - 1);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    WorldDrawItem item;
    item.kind = WorldItemKind::Segment;
    item.object = line.gameObject();
    float d0 = 0, d1 = 0;
    // Losing one end drops just this segment; the rest of the line goes on.
    if (!view.Project(points[i], item.corners[0], &d0) || !view.Project(points[i + 1], item.corners[1], &d1)) continue;
    // Width and colour follow the point's index, not the length along the line: three points get
    // 0, 0.5 and 1 however far apart they are.
    float t0 = static_cast<float>(i) / last, t1 = static_cast<float>(i + 1) / last;
    // Each end is measured at its own depth, so a line tapers as it recedes, but never below one
    // pixel.
    item.size = std::max(1.0f, view.PixelsAcross(points[i], item.corners[0], line.WidthAt(t0)));
    item.endSize = std::max(1.0f, view.PixelsAcross(points[i + 1], item.corners[1], line.WidthAt(t1)));
    if (!view.OnScreen(item.corners, 2, std::max(item.size, item.endSize))) continue;
    item.color = line.ColorAt(t0);
    item.endColor = line.ColorAt(t1);
    item.distance = (d0 + d1) * 0.5f;
    out.push_back(item);
  }
}

}  // namespace

void CollectWorldDrawList(World& world, const WorldStyleTable& styles, WorldDrawList& out) {
  out.items.clear();
  out.backdrop.clear();
  Camera* camera = Camera::main(world);
  out.hasCamera = camera != nullptr;
  if (!camera) {
    out.background = Color::black();
    return;
  }
  out.background = camera->backgroundColor;
  Projector view(*camera, world.Get<Screen>().size());
  WorldLighting light = WorldLighting::Gather(world);
  const int mask = camera->cullingMask;

  for (Renderer* r : world.FindObjectsOfType<Renderer>()) {
    if (!r->isVisible() || !InMask(mask, r->gameObject())) continue;
    const WorldStyle& style = styles.Match(r->model);
    if (style.kind == WorldStyleKind::Backdrop) {
      // The first backdrop wins. SetBackdrop leaves at least one stop, so an empty list reliably
      // means none has been taken yet.
      if (out.backdrop.empty()) SetBackdrop(*r, style, out.backdrop);
    } else if (style.kind != WorldStyleKind::Hidden)
      AddRenderer(*r, style, styles.Footprint(r->model), view, light, out.items);
  }
  // A world may have no particle simulation, and a handle may give null, so both are checked
  // before use.
  if (ParticleSimulation* particles = world.TryGet<ParticleSimulation>())
    for (const Handle<ParticleSystem>& h : particles->systems())
      if (ParticleSystem* s = h.get(); s && s->isActiveAndEnabled() && InMask(mask, s->gameObject()))
        AddParticles(*s, view, out.items);
  for (LineRenderer* line : world.FindObjectsOfType<LineRenderer>())
    if (line->enabled() && InMask(mask, line->gameObject())) AddLine(*line, view, out.items);

  // Flat items come first whatever their sortingOrder. Among standing items the order outranks
  // depth: a figure of order 1 covers a nearer particle, since particles and line segments keep
  // order 0. Stability leaves ties in collection order (renderers, particles, lines).
  std::stable_sort(out.items.begin(), out.items.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.flat != b.flat) return a.flat;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.distance > b.distance;
  });
}

}  // namespace engine
