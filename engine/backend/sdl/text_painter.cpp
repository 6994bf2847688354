/*
 * Draws and measures lines of text through a cache of rendered runs. ForEachPiece splits a line
 * into emoji and plain runs, gets each from Run, which renders it on first use, and hands out
 * pieces with their sizes; Measure sums the widths and DrawLine places the pieces from left to
 * right, so both agree. A run that could not be rendered becomes outlined boxes. EndFrame advances
 * the frame count by which unused runs are dropped.
 */
#include "engine/backend/sdl/text_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/glyph_runs.hpp"
#include "engine/backend/sdl/sdl_painter.hpp"
#include "engine/platform/log.hpp"
#include "engine/ui/text_metrics.hpp"

namespace engine {

namespace {

constexpr int kMaxPixels = 400;
constexpr size_t kMaxOpenFonts = 24;
constexpr std::uint64_t kKeepFrames = 300;  // an unused run texture lives this many frames
constexpr size_t kManyRuns = 4096;          // beyond this, runs unused this frame go at once
constexpr float kEmojiHeightEm = 1.1f;      // an emoji's height against the text's pixel size

// Rounds to a whole size, 15.6 to 16, and caps it: larger text is rendered at 400 pixels.
int Pixels(float pixelSize) { return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixels); }

int TtfStyle(FontStyle s) {
  switch (s) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}

}  // namespace

TextPainter::TextPainter(SdlPainter& painter, FontSettings fonts, Log& log)
    : painter_(painter), renderer_(painter.renderer()), settings_(std::move(fonts)), log_(log) {}

void TextPainter::RunTexture::Free() {
  if (texture) SDL_DestroyTexture(texture);
  if (pixels) SDL_FreeSurface(pixels);
  texture = nullptr;
  pixels = nullptr;
}

TextPainter::~TextPainter() {
  for (auto& [key, run] : runs_) run.Free();
  for (auto& [key, font] : textFonts_) TTF_CloseFont(font);
  if (emojiFont_) TTF_CloseFont(emojiFont_);
}

// A failed open is remembered, so it is logged once and not retried at every draw. The returned
// font stays open only until a later call finds the cache full.
TTF_Font* TextPainter::TextFont(int pixels, FontStyle style) {
  if (textFontFailed_) return nullptr;
  auto key = std::pair{pixels, static_cast<int>(style)};
  if (auto it = textFonts_.find(key); it != textFonts_.end()) return it->second;
  // All fonts are closed together when one more is wanted than the limit allows; runs already
  // rendered no longer need their font.
  if (textFonts_.size() >= kMaxOpenFonts) {
    for (auto& [k, font] : textFonts_) TTF_CloseFont(font);
    textFonts_.clear();
  }
  TTF_Font* font = TTF_OpenFontIndex(settings_.textFont.c_str(), pixels, settings_.textFontIndex);
  if (!font) {
    textFontFailed_ = true;
    log_.EngineError("text font " + settings_.textFont + " could not be opened (" + TTF_GetError() +
                     "); text is drawn as boxes. Set GRIDBLADE_FONT to a font file.");
    return nullptr;
  }
  TTF_SetFontStyle(font, TtfStyle(style));
  textFonts_.emplace(key, font);
  return font;
}

TTF_Font* TextPainter::EmojiFont() {
  if (emojiFont_ || emojiFontFailed_) return emojiFont_;
  emojiFont_ = TTF_OpenFont(settings_.emojiFont.c_str(), FontSettings::kEmojiStrikeSize);
  if (!emojiFont_) {
    emojiFontFailed_ = true;
    log_.EngineError("emoji font " + settings_.emojiFont + " could not be opened (" + TTF_GetError() +
                     "); icon glyphs fall back to the text font. Set GRIDBLADE_EMOJI_FONT to a font file.");
  }
  return emojiFont_;
}

bool TextPainter::hasTextFont() { return TextFont(16, FontStyle::Normal) != nullptr; }
bool TextPainter::hasEmojiFont() { return EmojiFont() != nullptr; }

namespace {

// An emoji glyph comes in the font's one large size; scaled down here once, by halves and
// then to the size drawn, it stays smooth and later draws copy it as it is.
SDL_Surface* ScaledEmoji(SDL_Surface* strike, int height) {
  SDL_Surface* current = SDL_ConvertSurfaceFormat(strike, SDL_PIXELFORMAT_ARGB8888, 0);
  while (current && height > 0) {
    // From 100 rows down to 22 the heights are 50, 25 and 22; the next pass finds h equal to the
    // current height and stops.
    int h = current->h / 2 >= height ? current->h / 2 : height;
    if (h >= current->h) break;
    int w = std::max(1, static_cast<int>(std::lround(static_cast<double>(current->w) * h / current->h)));
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!next || SDL_SoftStretchLinear(current, nullptr, next, nullptr) != 0) {
      if (next) SDL_FreeSurface(next);
      break;
    }
    SDL_FreeSurface(current);
    current = next;
  }
  return current;
}

}  // namespace

const TextPainter::RunTexture& TextPainter::Run(std::string_view text, bool emoji, int pixels, FontStyle style) {
  // The text comes last, so a '|' inside it can't be taken for a separator. Colour is not in the
  // key, since runs are rendered white and tinted when drawn.
  std::string key = (emoji ? "e" : "t") + std::to_string(pixels) + "|" + std::to_string(static_cast<int>(style)) + "|";
  key.append(text);
  auto it = runs_.find(key);
  if (it == runs_.end()) {
    RunTexture run;
    TTF_Font* font = emoji ? EmojiFont() : TextFont(pixels, style);
    if (font && !text.empty()) {
      // A string_view need not end in a zero, which SDL_ttf relies on.
      std::string s(text);
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
      if (surface && emoji) {
        SDL_Surface* scaled = ScaledEmoji(surface, static_cast<int>(std::lround(pixels * kEmojiHeightEm)));
        SDL_FreeSurface(surface);
        surface = scaled;
      }
      // A run keeps either pixels or a texture, not both, according to how the painter draws.
      if (surface && painter_.drawsIntoPixels()) {
        run.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        run.width = surface->w;
        run.height = surface->h;
        SDL_FreeSurface(surface);
      } else if (surface) {
        run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        run.width = surface->w;
        run.height = surface->h;
        SDL_FreeSurface(surface);
        if (run.texture) SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // Failures are stored too, with neither pixels nor texture, so a run that can't be rendered is
    // not tried again at every draw while it stays in use.
    it = runs_.emplace(std::move(key), run).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

template <class F>
void TextPainter::ForEachPiece(std::string_view text, float pixelSize, FontStyle style, F&& f) {
  int pixels = Pixels(pixelSize);
  TTF_Font* emojiFont = EmojiFont();
  auto hasEmoji = [emojiFont](char32_t c) { return emojiFont && TTF_GlyphIsProvided32(emojiFont, c) != 0; };
  for (const GlyphRun& g : SplitGlyphRuns(text, hasEmoji)) {
    Piece p;
    p.text = text.substr(g.begin, g.end - g.begin);
    p.emoji = g.emoji;
    p.run = &Run(p.text, g.emoji, pixels, style);
    if (!p.run->drawable()) {
      p.width = BoxesWidth(p.text, pixelSize);
      p.height = pixelSize;
    } else {
      p.width = static_cast<float>(p.run->width);
      p.height = static_cast<float>(p.run->height);
    }
    f(p);
  }
}

float TextPainter::Measure(std::string_view text, float pixelSize, FontStyle style) {
  float width = 0;
  ForEachPiece(text, pixelSize, style, [&](const Piece& p) { width += p.width; });
  return width;
}

void TextPainter::DrawLine(std::string_view text, float x, float top, float pixelSize, float lineHeight, Color color,
                           FontStyle style) {
  if (text.empty() || color.a <= 0.0f || pixelSize <= 0.0f) return;
  SDL_Color c = ToSdlColor(color);
  ForEachPiece(text, pixelSize, style, [&](const Piece& p) {
    // Centres each piece by its own height: a 16-pixel piece in a 20-pixel line starts 2 below
    // top.
    float y = top + (lineHeight - p.height) * 0.5f;
    if (p.run->pixels) {
      painter_.BlendImageYDown(p.run->pixels, x, y, p.emoji ? SDL_Color{255, 255, 255, c.a} : c);
    } else if (p.run->texture) {
      // The tint stays on the cached texture, so it is set before every copy. Emoji keep their own
      // colours and take just the alpha.
      if (p.emoji)
        SDL_SetTextureColorMod(p.run->texture, 255, 255, 255);
      else
        SDL_SetTextureColorMod(p.run->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(p.run->texture, c.a);
      SDL_FRect dst{x, y, p.width, p.height};
      SDL_RenderCopyF(renderer_, p.run->texture, nullptr, &dst);
    } else {
      DrawBoxes(p.text, x, top, pixelSize, lineHeight, color);
    }
    x += p.width;
  });
}

// Adds up the same advances as DrawBoxes, so the boxes fill just the width measured for them.
float TextPainter::BoxesWidth(std::string_view text, float pixelSize) const {
  float w = 0;
  for (char32_t c : DecodeUtf8(text)) w += GlyphAdvance(c, pixelSize);
  return w;
}

void TextPainter::DrawBoxes(std::string_view text, float x, float top, float pixelSize, float lineHeight, Color color) {
  SDL_Color c = ToSdlColor(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  float h = pixelSize * 0.8f, y = top + (lineHeight - h) * 0.5f;
  for (char32_t ch : DecodeUtf8(text)) {
    float advance = GlyphAdvance(ch, pixelSize);
    if (ch != U' ') {
      // With an advance of 10 the box spans 1 to 9, which leaves a gap between neighbours.
      SDL_FRect box{x + advance * 0.1f, y, advance * 0.8f, h};
      SDL_RenderDrawRectF(renderer_, &box);
    }
    x += advance;
  }
}

void TextPainter::EndFrame() {
  ++frame_;
  // Decided once before the loop, so crowding clears every run not used in this frame, not just
  // the surplus.
  bool crowded = runs_.size() > kManyRuns;
  for (auto it = runs_.begin(); it != runs_.end();) {
    // frame_ has already moved on: a run used in the frame just ended has lastUsed + 1 == frame_
    // and survives even when crowded. One last used in frame 10 goes when frame_ reaches 311.
    // Measuring counts as use too.
    bool stale = it->second.lastUsed + kKeepFrames < frame_ || (crowded && it->second.lastUsed + 1 < frame_);
    if (stale) {
      it->second.Free();
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
