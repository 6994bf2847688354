#pragma once
// Where the renderer's fonts come from: one font for text (it must hold the game's Chinese
// characters) and one colour-emoji font for icon glyphs. SDL_ttf has no fallback between
// fonts, so the renderer picks one of the two for each run of characters.
#include <string>

#include "engine/platform/environment.hpp"

namespace engine {

struct FontSettings {
  static constexpr const char* kDefaultTextFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  static constexpr const char* kDefaultEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  // The colour-emoji font is one bitmap strike of this size: asking for another size gets
  // this one anyway, so the renderer scales its glyphs itself.
  static constexpr int kEmojiStrikeSize = 109;

  std::string textFont = kDefaultTextFont;
  int textFontIndex = 0;  // face within a collection (.ttc)
  std::string emojiFont = kDefaultEmojiFont;

  // The defaults, with GRIDBLADE_FONT and GRIDBLADE_EMOJI_FONT replacing the paths when set.
  static FontSettings FromEnvironment(const EnvironmentLookup& lookup = ProcessEnvironment);
};

}  // namespace engine
