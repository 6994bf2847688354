#pragma once
// Draws a world's frame into an SDL_Renderer whose drawing area is the world's Screen (the
// window's logical size, or an offscreen surface of that size): the main camera's background,
// the 3D world through that camera (world_draw_list.hpp: tiles, figures, particles, lines,
// shaded by the world's lights), then the interface on top (ui_draw_list.hpp).
//
// The renderer keeps what it loaded (fonts, glyph runs, sprite textures, the world style
// table) across frames; it belongs to the SDL_Renderer it was made for.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/font_settings.hpp"
#include "engine/backend/sdl/world_draw_list.hpp"
#include "engine/backend/sdl/world_style_table.hpp"
#include "engine/ui/ui_draw_list.hpp"

namespace engine {

class Log;
class World;
class SdlPainter;
class TextPainter;
class Screen;
class TextureCache;

class SdlFrameRenderer {
 public:
  // `target`: the surface a software `renderer` draws into, when the caller owns it; shapes
  // are then filled straight into its pixels.
  SdlFrameRenderer(SDL_Renderer* renderer, Log& log, FontSettings fonts = FontSettings::FromEnvironment(),
                   SDL_Surface* target = nullptr);
  ~SdlFrameRenderer();
  SdlFrameRenderer(const SdlFrameRenderer&) = delete;
  SdlFrameRenderer& operator=(const SdlFrameRenderer&) = delete;

  // The styles for world objects. Unset, the first frame reads the resource
  // WorldStyleTable::kResourcePath of the world drawn, or takes the built-in table.
  void SetWorldStyles(WorldStyleTable styles) { styles_ = std::move(styles); }
  const WorldStyleTable& worldStyles(World& world);

  // The frame; without the interface it is the camera's view alone, as a capture of the
  // world into a picture sees it. The same as Collect, then Paint.
  void Render(World& world, bool withInterface = true);
  // Gathers what the frame shows; true when that differs from the frame painted last (or
  // nothing was painted yet), so a window can leave an unchanged frame on the screen.
  bool Collect(World& world, bool withInterface = true);
  // Paints what was gathered last.
  void Paint(World& world);

  // What the last frame drew, for tests.
  const WorldDrawList& worldList() const { return worldList_; }
  const std::vector<UiDrawItem>& uiList() const { return uiList_; }
  TextPainter& text() { return *text_; }

 private:
  void PaintBackdrop(SdlPainter& painter, const Screen& screen);
  void PaintWorld(SdlPainter& painter);

  SDL_Renderer* renderer_;
  Log& log_;
  std::unique_ptr<SdlPainter> painter_;  // before the text painter, which draws through it
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<TextureCache> textures_;
  std::optional<WorldStyleTable> styles_;
  WorldDrawList worldList_;
  std::vector<UiDrawItem> uiList_;
  std::uint64_t collected_ = 0;
  std::optional<std::uint64_t> painted_;
};

}  // namespace engine
