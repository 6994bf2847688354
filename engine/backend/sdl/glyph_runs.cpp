/*
 * Cuts UTF-8 text into byte ranges, each meant for the emoji font or the text font. SplitGlyphRuns
 * decodes one codepoint at a time and extends the last run while the choice of font stays the
 * same. The runs cover the text in order and without gaps, bad bytes included.
 */
#include "engine/backend/sdl/glyph_runs.hpp"

#include <cstdint>

namespace engine {

namespace {

// One codepoint from `text` at `pos` (advancing it); a bad byte is U+FFFD, one byte long.
char32_t NextCodepoint(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t b0 = byte(pos);
  // The leading bits tell how many bytes follow: 0xE2 >> 4 is 0xE, so two; a stray 0x80 gives -1.
  int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra == 0) {
    ++pos;
    return b0;
  }
  if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size()) {
    ++pos;
    return 0xFFFD;
  }
  // The mask keeps the payload bits of the first byte. E2 AD 90 gives 2, then 0xAD, then 0x2B50.
  char32_t c = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    std::uint8_t b = byte(pos + i);
    // Only the first byte is consumed, so decoding resumes at the byte that broke the sequence.
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return 0xFFFD;
    }
    c = (c << 6) | (b & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return c;
}

}  // namespace

bool IsEmojiCodepoint(char32_t c) {
  return (c >= 0x1F000 && c <= 0x1FAFF) ||  // pictographs, emoticons, transport, symbols
         (c >= 0x2600 && c <= 0x27BF) ||    // miscellaneous symbols and dingbats: ⚔ ❤ ✨
         (c >= 0x2B00 && c <= 0x2BFF) ||    // ⭐ ⬆
         (c >= 0x2300 && c <= 0x23FF) ||    // ⌛ ⏰ ⏩
         c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

bool IsEmojiJoiner(char32_t c) {
  return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
         (c >= 0xE0020 && c <= 0xE007F);
}

std::vector<GlyphRun> SplitGlyphRuns(std::string_view text, const std::function<bool(char32_t)>& hasEmoji) {
  std::vector<GlyphRun> runs;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = pos;
    char32_t c = NextCodepoint(text, pos);
    bool emoji;
    // At the start of the text there is no run to join, so a joiner is judged like any other
    // character.
    if (IsEmojiJoiner(c) && !runs.empty())
      emoji = runs.back().emoji;
    else
      emoji = IsEmojiCodepoint(c) && (!hasEmoji || hasEmoji(c));
    if (!runs.empty() && runs.back().emoji == emoji && runs.back().end == start)
      runs.back().end = pos;
    else
      runs.push_back({start, pos, emoji});
  }
  return runs;
}

}  // namespace engine
