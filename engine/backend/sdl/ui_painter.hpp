#pragma once
// Draws one item of the interface draw list (engine/ui/ui_draw_list.hpp has the contract):
// images as their texture region, their sliced texture or their placeholder shape with its
// glyph, cut to their fill; texts as the lines of Text::Layout() placed by their alignment,
// outline first; each inside its clip rectangle.
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

class Resources;
class SdlPainter;
class TextPainter;
class TextureCache;
class WorldStyleTable;

struct UiPaintContext {
  SdlPainter& painter;
  TextPainter& text;
  TextureCache& textures;
  const Resources* resources = nullptr;  // where texture files are found
  const WorldStyleTable* styles = nullptr;  // how models shown in panels are drawn
};

void PaintUiItem(const UiDrawItem& item, UiPaintContext& context);

// A glyph (an emoji or a few characters) centred on `centre` (engine screen pixels), about
// `pixels` tall, in a colour that reads on `under`; emoji keep their own colours.
void PaintGlyph(TextPainter& text, const SdlPainter& painter, std::string_view glyph, Vec2 centre, float pixels,
                Color under, float alpha);

}  // namespace engine
