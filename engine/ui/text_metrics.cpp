#include "engine/ui/text_metrics.hpp"

#include <algorithm>

namespace engine {

namespace {

// Decodes one code point at `i`, advancing it; U+FFFD for a bad byte.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  if (len == 1) {
    ++i;
    return b;
  }
  char32_t c = b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned char cont = byte(i + k);
    if ((cont >> 6) != 0x2) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += len;
  return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) out.push_back(NextCodepoint(text, i));
  return out;
}

bool IsWideCodepoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) ||
         (c >= 0x20000 && c <= 0x3FFFD);
}

float GlyphAdvance(char32_t c, float fontSize) {
  if (c < 0x20 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D) return 0;  // controls, joiners, variation selectors
  return fontSize * (IsWideCodepoint(c) ? 1.0f : 0.55f);
}

TextBlock LayoutText(std::string_view text, float fontSize, float lineSpacing, float wrapWidth) {
  TextBlock block;
  block.lineHeight = fontSize * kLineHeightEm * lineSpacing;
  bool wrap = wrapWidth > 0;

  TextLine line;
  // The last place the current line may break: the line up to `breakEnd` (width
  // `breakWidth`), the next one starting at `breakResume`.
  size_t breakEnd = 0, breakResume = 0;
  float breakWidth = 0;
  bool haveBreak = false;
  auto finish = [&](size_t end, float width, size_t next) {
    line.end = end;
    line.width = width;
    block.lines.push_back(line);
    line = TextLine{next, next, 0};
    haveBreak = false;
  };

  for (size_t i = 0; i < text.size();) {
    size_t at = i;
    char32_t c = NextCodepoint(text, i);
    if (c == '\n') {
      finish(at, line.width, i);
      continue;
    }
    float adv = GlyphAdvance(c, fontSize);
    bool wide = IsWideCodepoint(c);
    if (wrap && line.width + adv > wrapWidth && at > line.begin && c != ' ') {
      if (wide || !haveBreak) {
        finish(at, line.width, at);  // break right before this glyph
      } else {
        // The word since the break moves down; the space it broke at goes.
        float carried = line.width - breakWidth - (breakEnd < breakResume ? GlyphAdvance(' ', fontSize) : 0.0f);
        finish(breakEnd, breakWidth, breakResume);
        line.width = std::max(carried, 0.0f);
      }
    }
    if (c == ' ') {
      breakEnd = at;
      breakWidth = line.width;
      breakResume = i;
      haveBreak = true;
    }
    line.width += adv;
    if (wide) {  // a wide glyph may end a line after itself
      breakEnd = i;
      breakWidth = line.width;
      breakResume = i;
      haveBreak = true;
    }
  }
  finish(text.size(), line.width, text.size());
  for (const TextLine& l : block.lines) block.width = std::max(block.width, l.width);
  block.height = block.lineHeight * static_cast<float>(block.lines.size());
  return block;
}

}  // namespace engine
