#pragma once
// Splitting a line of UTF-8 into runs for one font each: colour-emoji pictographs go to the
// emoji font, everything else to the text font. Zero-width joiners, variation selectors and
// skin-tone modifiers stay with the character before them, so a composed emoji is one run.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// Pictographs and symbols that the colour-emoji font draws better than a text font.
bool IsEmojiCodepoint(char32_t c);
// Joiners, variation selectors and modifiers: they belong to the run before them.
bool IsEmojiJoiner(char32_t c);

struct GlyphRun {
  size_t begin = 0, end = 0;  // byte range in the text
  bool emoji = false;
};

// `hasEmoji` says whether the emoji font can draw a character (a font without it sends the
// character to the text font); unset, every emoji codepoint counts as drawable.
std::vector<GlyphRun> SplitGlyphRuns(std::string_view text,
                                     const std::function<bool(char32_t)>& hasEmoji = nullptr);

}  // namespace engine
