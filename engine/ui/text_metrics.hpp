#pragma once
// Headless text measurement: UTF-8 decoding and an estimate of glyph advances (CJK, kana,
// hangul, full-width forms and emoji one em wide, everything else 0.55 em) with greedy line
// breaking (at spaces, and anywhere around wide characters). Layout sizes and line breaks
// come from here on every backend, so a screen lays out the same headless and in a window;
// the renderer draws each line with real fonts inside the widget's rectangle.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr float kLineHeightEm = 1.2f;

// Invalid or truncated sequences decode as U+FFFD, one per bad byte.
std::u32string DecodeUtf8(std::string_view text);
bool IsWideCodepoint(char32_t c);
float GlyphAdvance(char32_t c, float fontSize);

struct TextLine {
  size_t begin = 0, end = 0;  // byte range in the text, without the line break
  float width = 0;
};

struct TextBlock {
  std::vector<TextLine> lines;
  float width = 0;   // the widest line
  float height = 0;  // lines x line height
  float lineHeight = 0;
};

// Lines of `text` at `fontSize`; wrapWidth <= 0 breaks only at '\n'.
TextBlock LayoutText(std::string_view text, float fontSize, float lineSpacing = 1, float wrapWidth = 0);

}  // namespace engine
