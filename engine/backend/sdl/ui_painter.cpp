/*
 * Paints interface items as triangles and text lines, after setting the clip each one asks for.
 * Images and models are built as triangles in a unit square, which the painter places on four
 * screen corners; texts are laid out first and then drawn line by line. Item coordinates have y up
 * while the text painter takes y down, so text positions pass through FlipY. PaintGlyph is shared
 * by image placeholders and model figures, which both draw it after their shape so that it lies on
 * top.
 */
#include "engine/backend/sdl/ui_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/sdl_painter.hpp"
#include "engine/backend/sdl/shape_geometry.hpp"
#include "engine/backend/sdl/text_painter.hpp"
#include "engine/backend/sdl/texture_cache.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/world/renderer.hpp"

namespace engine {

namespace {

constexpr float kGlyphShare = 0.62f;  // of a placeholder's smaller side

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The corners of the part of the quad given by a unit-square box.
void SubQuad(const Vec2 (&in)[4], Rect box, Vec2 (&out)[4]) {
  // The corner order is (0,0), (0,1), (1,1), (1,0) in the unit square, the same as the input's.
  // The output must not be the input array, since later corners still read it.
  out[0] = MapUnitBilinear({box.x, box.y}, in);
  out[1] = MapUnitBilinear({box.x, box.y + box.height}, in);
  out[2] = MapUnitBilinear({box.x + box.width, box.y + box.height}, in);
  out[3] = MapUnitBilinear({box.x + box.width, box.y}, in);
}

// The sprite's aspect kept inside the widget, centred (a unit-square box).
Rect AspectBox(Vec2 widgetPixels, Vec2 spriteSize) {
  // A size without area has no aspect; the full box is used and the divisions below are avoided.
  if (spriteSize.x <= 0 || spriteSize.y <= 0 || widgetPixels.x <= 0 || widgetPixels.y <= 0) return {0, 0, 1, 1};
  float sprite = spriteSize.x / spriteSize.y, widget = widgetPixels.x / widgetPixels.y;
  // A sprite wider than the widget fills its width: 200 by 100 in a 100 by 100 widget gives h =
  // 0.5 and the box {0, 0.25, 1, 0.5}.
  if (sprite > widget) {
    float h = widget / sprite;
    return {0, (1 - h) * 0.5f, 1, h};
  }
  // Otherwise the height is filled: a square sprite in a 200 by 100 widget gives w = 0.5, starting
  // at x = 0.25.
  float w = sprite / widget;
  return {(1 - w) * 0.5f, 0, w, 1};
}

void PaintImage(const UiDrawItem& item, UiPaintContext& ctx) {
  const Image& image = *item.image;
  const Sprite* sprite = image.sprite().get();
  Vec2 corners[4] = {item.corners[0], item.corners[1], item.corners[2], item.corners[3]};
  // Measured along the quad's edges, so a rotated widget still gives its own width and height.
  Vec2 pixels{(corners[3] - corners[0]).magnitude(), (corners[1] - corners[0]).magnitude()};
  if (sprite && image.preserveAspect && image.type != ImageType::Sliced) {
    Rect box = AspectBox(pixels, sprite->size);
    Vec2 whole[4] = {corners[0], corners[1], corners[2], corners[3]};
    SubQuad(whole, box, corners);
    pixels = {pixels.x * box.width, pixels.y * box.height};
  }

  Triangles triangles;
  Color color = item.color;
  SDL_Texture* texture = nullptr;
  std::string_view glyph;
  // Pixels made at run time win over a texture path; a sprite with neither leaves this null.
  const TextureCache::Entry* tex =
      sprite && sprite->pixels ? &ctx.textures.Get(sprite->pixels, sprite->pixelsWidth, sprite->pixelsHeight)
      : sprite && !sprite->texturePath.empty() ? &ctx.textures.Get(sprite->texturePath, ctx.resources)
                                               : nullptr;
  // An entry whose texture could not be made falls through to the placeholder, or to the plain
  // quad.
  if (tex && tex->texture) {
    float tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
    Rect region = sprite->textureRect;
    // The region is in texture pixels and is divided down to 0..1; one without area stands for the
    // whole texture.
    Rect uv = region.width > 0 && region.height > 0 ? Rect{region.x / tw, region.y / th, region.width / tw, region.height / th}
                                                    : Rect{0, 0, 1, 1};
    Vec4 b = sprite->border;
    bool sliced = image.type == ImageType::Sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0) && pixels.x > 0 &&
                  pixels.y > 0;
    if (sliced) {
      float s = item.pixelScale;
      // Border widths become fractions of the widget here and of the texture below. A border of 10
      // at scale 2 in a widget 100 pixels wide takes 0.2 of it, so corners keep their size as the
      // widget stretches.
      Vec4 screen{b.x * s / pixels.x, b.y * s / pixels.y, b.z * s / pixels.x, b.w * s / pixels.y};
      triangles = SlicedQuads(uv, screen, {b.x / tw, b.y / th, b.z / tw, b.w / th});
    } else {
      triangles = TexturedQuad(uv);
    }
    texture = tex->texture;
  } else if (sprite && sprite->hasPlaceholder) {
    triangles = ShapeTriangles(sprite->placeholder.shape, pixels);
    color = Times(sprite->placeholder.color, item.color);
    glyph = sprite->placeholder.glyph;
  } else {
    // With no sprite, or one that has neither texture nor placeholder, the quad is filled with the
    // item's colour.
    triangles = TexturedQuad({0, 0, 1, 1});
  }
  // The cut is made in the unit square, before the corners are applied, so it follows the widget's
  // rotation and aspect box. No regions means no cut.
  std::vector<ConvexRegion> fill = FillRegions(image);
  if (!fill.empty()) triangles = ClipTriangles(triangles, std::span<const ConvexRegion>(fill));
  ctx.painter.DrawTriangles(triangles, corners, color, texture);
  if (!glyph.empty())
    PaintGlyph(ctx.text, ctx.painter, glyph, MapUnitBilinear({0.5f, 0.5f}, corners),
               kGlyphShare * std::min(pixels.x, pixels.y), color, item.color.a);
}

void PaintText(const UiDrawItem& item, UiPaintContext& ctx) {
  const Text& text = *item.text;
  TextBlock block = text.Layout();
  if (block.lines.empty()) return;
  const float s = item.pixelScale;
  const float pixels = static_cast<float>(text.fontSize) * s;
  const float lineHeight = block.lineHeight * s;
  const Rect& r = item.screenRect;
  size_t count = block.lines.size();
  // Half a line of slack is allowed: with lines of 20, a height of 50 gives floor(60 / 20) = 3
  // lines and 49 gives 2.
  if (text.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0) {
    // Lines that do not fit are left out, but a label always keeps its first line.
    size_t fits = static_cast<size_t>(std::floor((r.height + lineHeight * 0.5f) / lineHeight));
    count = std::clamp<size_t>(fits, 1, count);
  }
  const float fx = AnchorFractionX(text.alignment), fy = AnchorFractionFromTop(text.alignment);
  // Flips the rectangle's top edge to y down, then shares out the spare height: 100 high with
  // three lines of 20 leaves 40, so a fraction of 0.5 starts 20 lower.
  const float top = ctx.painter.FlipY(r.y + r.height) + (r.height - lineHeight * static_cast<float>(count)) * fy;
  // Dividing out the text's own alpha leaves the fade applied on top of it, which the outline then
  // shares: 0.25 over 0.5 fades it by half. A fully transparent text gets no outline either.
  const float groupAlpha = text.color.a > 0 ? item.color.a / text.color.a : 0.0f;
  Color outline = text.outlineColor;
  outline.a *= groupAlpha;
  for (size_t i = 0; i < count; ++i) {
    const TextLine& line = block.lines[i];
    // Trailing spaces and carriage returns are dropped before measuring, or they would shift
    // centred and right-aligned lines.
    std::string_view str = std::string_view(text.text).substr(line.begin, line.end - line.begin);
    while (!str.empty() && (str.back() == '\r' || str.back() == ' ')) str.remove_suffix(1);
    // A blank line draws nothing but keeps its place, because y is computed from the index.
    if (str.empty()) continue;
    float width = ctx.text.Measure(str, pixels, text.fontStyle);
    float x = r.x + (r.width - width) * fx;
    float y = top + lineHeight * static_cast<float>(i);
    if (text.outline && outline.a > 0) {
      // Four diagonal copies go down before the text itself, so it covers their middle. The
      // offsets have y up, hence the minus on y.
      Vec2 d = text.outlineDistance * s;
      for (Vec2 o : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}})
        ctx.text.DrawLine(str, x + o.x, y - o.y, pixels, lineHeight, outline, text.fontStyle);
    }
    ctx.text.DrawLine(str, x, y, pixels, lineHeight, item.color, text.fontStyle);
  }
}

}  // namespace

void PaintGlyph(TextPainter& text, const SdlPainter& painter, std::string_view glyph, Vec2 centre, float pixels,
                Color under, float alpha) {
  if (pixels < 2.0f || alpha <= 0.0f) return;
  // Weighted brightness picks the ink: yellow (1, 1, 0) gives 0.886 and dark ink, pure blue 0.114
  // and white.
  float luminance = 0.299f * under.r + 0.587f * under.g + 0.114f * under.b;
  Color ink = luminance > 0.6f ? Color{0.12f, 0.12f, 0.12f, alpha} : Color{1, 1, 1, alpha};
  float fontPixels = pixels / 1.1f;  // so an emoji (1.1 em) is `pixels` tall
  float width = text.Measure(glyph, fontPixels);
  float lineHeight = pixels * 1.2f;
  text.DrawLine(glyph, centre.x - width * 0.5f, painter.FlipY(centre.y) - lineHeight * 0.5f, fontPixels, lineHeight, ink);
}

// The figure of a model shown in a panel, standing on its base and narrowed as it turns.
void PaintModel(const UiDrawItem& item, UiPaintContext& ctx) {
  if (!ctx.styles) return;
  const WorldStyle& style = ctx.styles->Match(item.model->model);
  if (style.kind == WorldStyleKind::Hidden) return;
  constexpr float kDegrees = 3.14159265f / 180.0f;
  // The width shrinks with the cosine of the yaw: 60 degrees gives half. At 90 degrees it is held
  // at a quarter, so the figure never turns edge-on and vanishes.
  const float turn = std::max(0.25f, std::fabs(std::cos(item.modelYaw * kDegrees)));
  const Vec2 size{style.size.x * item.modelUnit * turn, std::max(style.size.y, 0.1f) * item.modelUnit};
  const Vec2 b = item.modelBase;
  const Vec2 corners[4] = {{b.x - size.x / 2, b.y}, {b.x - size.x / 2, b.y + size.y},
                           {b.x + size.x / 2, b.y + size.y}, {b.x + size.x / 2, b.y}};
  Color color = style.color;
  color.r *= item.color.r, color.g *= item.color.g, color.b *= item.color.b, color.a *= item.color.a;
  ctx.painter.DrawTriangles(ShapeTriangles(style.shape, size), corners, color);
  if (!style.glyph.empty())
    PaintGlyph(ctx.text, ctx.painter, style.glyph, {b.x, b.y + size.y / 2}, 0.6f * std::min(size.x, size.y), color,
               color.a);
}

void PaintUiItem(const UiDrawItem& item, UiPaintContext& ctx) {
  // Set for unclipped items too, with null, so that the previous item's clip does not carry over.
  ctx.painter.SetClip(item.clipped ? &item.clipRect : nullptr);
  if (item.model)
    PaintModel(item, ctx);
  else if (item.image)
    PaintImage(item, ctx);
  else if (item.text)
    PaintText(item, ctx);
}

}  // namespace engine
