#pragma once
// Lines of text drawn with real fonts: each line split into runs for the text font and the
// colour-emoji font (SDL_ttf has no fallback between fonts), each run rendered once into a
// texture (or, where the painter draws into pixels, kept as its pixels) and kept while it is
// in use. Text runs are rendered white and tinted when drawn;
// emoji keep their own colours (only the alpha applies) and are scaled from the emoji font's
// one bitmap size to the size asked for.
//
// A font that cannot be opened is reported once to the log; its characters are then drawn
// as boxes of their estimated width, never a crash.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/font_settings.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

namespace engine {

class Log;
class SdlPainter;

class TextPainter {
 public:
  // Draws through `painter`, which outlives it.
  TextPainter(SdlPainter& painter, FontSettings fonts, Log& log);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // The width in pixels of `text` drawn at `pixelSize`.
  float Measure(std::string_view text, float pixelSize, FontStyle style = FontStyle::Normal);
  // One line; its box's top-left corner at (x, top) in SDL pixels (y down), `lineHeight`
  // tall, each run centred vertically in it.
  void DrawLine(std::string_view text, float x, float top, float pixelSize, float lineHeight, Color color,
                FontStyle style = FontStyle::Normal);
  // Drops run textures unused for a while; call once a frame.
  void EndFrame();

  bool hasTextFont();
  bool hasEmojiFont();
  size_t cachedRuns() const { return runs_.size(); }

 private:
  struct RunTexture {
    // Neither: nothing to draw (a font missing, blank text).
    SDL_Texture* texture = nullptr;
    SDL_Surface* pixels = nullptr;  // ARGB8888, where the painter draws into pixels
    int width = 0, height = 0;
    bool drawable() const { return texture || pixels; }
    void Free();
    std::uint64_t lastUsed = 0;
  };
  struct Piece {
    const RunTexture* run = nullptr;
    std::string_view text;
    bool emoji = false;
    float width = 0, height = 0;  // on screen
  };

  TTF_Font* TextFont(int pixels, FontStyle style);
  TTF_Font* EmojiFont();
  const RunTexture& Run(std::string_view text, bool emoji, int pixels, FontStyle style);
  template <class F>
  void ForEachPiece(std::string_view text, float pixelSize, FontStyle style, F&& f);
  float BoxesWidth(std::string_view text, float pixelSize) const;
  void DrawBoxes(std::string_view text, float x, float top, float pixelSize, float lineHeight, Color color);

  SdlPainter& painter_;
  SDL_Renderer* renderer_;
  FontSettings settings_;
  Log& log_;
  std::map<std::pair<int, int>, TTF_Font*> textFonts_;  // (pixels, style)
  TTF_Font* emojiFont_ = nullptr;
  bool textFontFailed_ = false, emojiFontFailed_ = false;
  std::unordered_map<std::string, RunTexture> runs_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine
