#include "engine/backend/sdl/glyph_runs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Runs(std::string_view text, const std::function<bool(char32_t)>& has = nullptr) {
  std::vector<std::string> out;
  for (const GlyphRun& r : SplitGlyphRuns(text, has))
    out.push_back((r.emoji ? "E:" : "T:") + std::string(text.substr(r.begin, r.end - r.begin)));
  return out;
}

TEST(GlyphRuns, TextAndEmojiAlternate) {
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  } cases[] = {
      {"", {}},
      {"金币 x10", {"T:金币 x10"}},
      {"💎", {"E:💎"}},
      {"获得💎x5", {"T:获得", "E:💎", "T:x5"}},
      {"⚔️攻击", {"E:⚔️", "T:攻击"}},                          // the variation selector stays with the sword
      {"👍🏽ok", {"E:👍🏽", "T:ok"}},                            // a skin-tone modifier too
      {"🧑‍🚀🪙", {"E:🧑‍🚀🪙"}},                                  // a joined emoji, then another: one run
      {"❤ 3", {"E:❤", "T: 3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Runs(c.text), c.runs) << c.text;
}

TEST(GlyphRuns, AnEmojiTheFontLacksGoesToTheTextFont) {
  auto onlyGem = [](char32_t c) { return c == U'💎'; };
  EXPECT_EQ(Runs("💎🪙", onlyGem), (std::vector<std::string>{"E:💎", "T:🪙"}));
}

TEST(GlyphRuns, BrokenUtf8StaysInTheTextRunByteForByte) {
  std::string text = "a\xff\xe4\xb8";  // a stray byte and a truncated three-byte sequence
  auto runs = SplitGlyphRuns(text);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].emoji);
  EXPECT_EQ(runs[0].end, text.size());
}

}  // namespace
}  // namespace engine
