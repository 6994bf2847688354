/*
 * Turns a world into pixels in two phases that share member lists. Collect fills the world and
 * interface lists and digests them, and Paint replays the lists through the painter without
 * gathering anything new. Paint therefore shows the state at the last Collect, even if the world
 * has moved on since. The order of painting is the layering: background, backdrop, world items in
 * list order, then the interface.
 */
#include "engine/backend/sdl/sdl_frame_renderer.hpp"

#include <algorithm>

#include "engine/backend/sdl/frame_digest.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"
#include "engine/backend/sdl/text_painter.hpp"
#include "engine/backend/sdl/texture_cache.hpp"
#include "engine/backend/sdl/ui_painter.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {

// The backdrop's bands run from the top of the screen to the bottom: opaque, they cover it.
bool OpaqueBackdrop(const std::vector<BackdropStop>& stops) {
  // The empty test matters: all_of is true for no stops, and the clear would then be skipped with
  // nothing painted in its place.
  return !stops.empty() &&
         std::all_of(stops.begin(), stops.end(), [](const BackdropStop& s) { return s.color.a >= 1; });
}

}  // namespace

SdlFrameRenderer::SdlFrameRenderer(SDL_Renderer* renderer, Log& log, FontSettings fonts, SDL_Surface* target)
    : renderer_(renderer),
      log_(log),
      painter_(std::make_unique<SdlPainter>(renderer, target)),
      text_(std::make_unique<TextPainter>(*painter_, std::move(fonts), log)),
      textures_(std::make_unique<TextureCache>(renderer, log)) {}

// Defined here because the unique_ptr members need the complete painter and cache types, which the
// header only declares.
SdlFrameRenderer::~SdlFrameRenderer() = default;

// The table is settled once and kept in styles_, so a later call with another world gets the same
// table. With no resources, no such resource or no document from it, the built-in styles are used.
const WorldStyleTable& SdlFrameRenderer::worldStyles(World& world) {
  if (!styles_) {
    Resources* resources = world.services().resources.get();
    std::optional<nlohmann::json> doc;
    if (resources && resources->Exists(WorldStyleTable::kResourcePath))
      doc = resources->LoadJson(WorldStyleTable::kResourcePath);
    styles_ = doc ? WorldStyleTable::FromJson(*doc, &log_) : WorldStyleTable::BuiltIn();
  }
  return *styles_;
}

void SdlFrameRenderer::Render(World& world, bool withInterface) {
  Collect(world, withInterface);
  Paint(world);
}

bool SdlFrameRenderer::Collect(World& world, bool withInterface) {
  CollectWorldDrawList(world, worldStyles(world), worldList_);
  uiList_.clear();
  if (withInterface) CollectUiDrawList(world, uiList_);
  collected_ = DigestFrame(worldList_, uiList_);
  // An empty painted_ differs from any digest, so the first frame counts as changed.
  return painted_ != collected_;
}

void SdlFrameRenderer::Paint(World& world) {
  const Screen& screen = world.Get<Screen>();
  SdlPainter& painter = *painter_;
  painter.Begin(screen.width(), screen.height());
  if (!(painter.drawsIntoPixels() && OpaqueBackdrop(worldList_.backdrop))) painter.Clear(worldList_.background);
  PaintBackdrop(painter, screen);
  PaintWorld(painter);
  UiPaintContext context{painter, *text_, *textures_, world.services().resources.get(), &worldStyles(world)};
  for (const UiDrawItem& item : uiList_) PaintUiItem(item, context);
  painter.SetClip(nullptr);
  text_->EndFrame();
  // Noted only once painted: after a Collect that no Paint followed, the next one still compares
  // with what was really drawn.
  painted_ = collected_;
}

void SdlFrameRenderer::PaintBackdrop(SdlPainter& painter, const Screen& screen) {
  const std::vector<BackdropStop>& stops = worldList_.backdrop;
  if (stops.empty()) return;
  const float h = static_cast<float>(screen.height());
  // Bands from the top down, in y-up screen pixels: the first colour above the first stop,
  // each pair of stops blended, the last colour below the last stop.
  auto band = [&](float fromAt, float toAt, Color from, Color to) {
    // With a height of 1280 and stops at 0.25 and 0.75, the bands run 1280 to 960, 960 to 320 and
    // 320 to 0. Empty bands are skipped, so two stops at the same place make a hard edge.
    if (toAt > fromAt) painter.DrawVerticalGradient(h * (1 - fromAt), h * (1 - toAt), from, to);
  };
  band(0, stops.front().at, stops.front().color, stops.front().color);
  for (std::size_t i = 0; i + 1 < stops.size(); ++i)
    band(stops[i].at, stops[i + 1].at, stops[i].color, stops[i + 1].color);
  band(stops.back().at, 1, stops.back().color, stops.back().color);
}

void SdlFrameRenderer::PaintWorld(SdlPainter& painter) {
  for (const WorldDrawItem& item : worldList_.items) {
    switch (item.kind) {
      case WorldItemKind::Quad: {
        // The edge from corner 0 to 3 gives the width and the one from 0 to 1 the height; the
        // shape is built for that size and then mapped onto all four corners.
        Vec2 size{(item.corners[3] - item.corners[0]).magnitude(), (item.corners[1] - item.corners[0]).magnitude()};
        painter.DrawTriangles(ShapeTriangles(item.shape, size), item.corners, item.color);
        if (item.hasBorder) painter.DrawOutline(item.corners, item.border);
        if (!item.glyph.empty())
          PaintGlyph(*text_, painter, item.glyph, MapUnitBilinear({0.5f, 0.5f}, item.corners), item.glyphPixels,
                     item.color, item.color.a);
        break;
      }
      case WorldItemKind::Dot: painter.FillCircle(item.corners[0], item.size, item.color); break;
      case WorldItemKind::Segment:
        painter.DrawSegment(item.corners[0], item.corners[1], item.size, item.endSize, item.color, item.endColor);
        break;
    }
  }
}

}  // namespace engine
