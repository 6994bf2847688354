/*
 * Checks text measurement from the bottom up: decoding UTF-8, the advance of a glyph, breaking
 * text into lines, and the preferred size that a Text component derives from them. The expected
 * numbers follow from two ratios: a narrow glyph takes 0.55 of the font size, and a line is 1.2
 * times the font size high.
 */
#include "engine/ui/text_metrics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

std::vector<std::string> Lines(std::string_view text, const TextBlock& b) {
  std::vector<std::string> out;
  // A line holds byte offsets into the UTF-8 text, with end exclusive, so `text` must be the very
  // string that was laid out.
  for (const TextLine& l : b.lines) out.emplace_back(text.substr(l.begin, l.end - l.begin));
  return out;
}

TEST(TextMetrics, DecodesUtf8AndReplacesBadBytes) {
  EXPECT_EQ(DecodeUtf8("a金💎"), (std::u32string{U'a', U'金', U'💎'}));
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(DecodeUtf8("\xff" "b"), (std::u32string{0xFFFD, U'b'}));
  // The first two bytes of a three-byte character: each stray byte becomes its own U+FFFD.
  EXPECT_EQ(DecodeUtf8("\xe9\x87"), (std::u32string{0xFFFD, 0xFFFD})) << "a cut-off sequence";
  EXPECT_EQ(DecodeUtf8(""), std::u32string{});
}

TEST(TextMetrics, WideGlyphsTakeAWholeEm) {
  EXPECT_FLOAT_EQ(GlyphAdvance(U'金', 20), 20);
  EXPECT_FLOAT_EQ(GlyphAdvance(U'💎', 20), 20);
  EXPECT_FLOAT_EQ(GlyphAdvance(U'a', 20), 11);
  EXPECT_FLOAT_EQ(GlyphAdvance(U'\n', 20), 0);
  TextBlock b = LayoutText("金币x3", 20);
  EXPECT_FLOAT_EQ(b.width, 20 + 20 + 11 + 11);
  EXPECT_FLOAT_EQ(b.height, 24);
}

TEST(TextMetrics, LineBreaking) {
  struct Case {
    const char* text;
    float wrap;
    std::vector<std::string> lines;
  };
  // 10 px font: narrow glyphs 5.5, wide ones 10.
  const Case cases[] = {
      {"one line", 0, {"one line"}},
      {"two\nlines", 0, {"two", "lines"}},
      {"ends with a break\n", 0, {"ends with a break", ""}},
      {"hello world again", 40, {"hello", "world", "again"}},
      {"hello world", 1000, {"hello world"}},
      {"abcdefghij", 22, {"abcd", "efgh", "ij"}},  // no space: broken inside the word
      {"勇者出发了", 30, {"勇者出", "发了"}},         // CJK breaks between any two glyphs
      {"金币 gold", 25, {"金币", "gold"}},
  };
  for (const Case& c : cases) {
    TextBlock b = LayoutText(c.text, 10, 1, c.wrap);
    EXPECT_EQ(Lines(c.text, b), c.lines) << c.text;
    for (const TextLine& l : b.lines) {
      if (c.wrap > 0) {
        EXPECT_LE(l.width, c.wrap + 1e-3f) << c.text;
      }
    }
  }
}

TEST(TextMetrics, TextPreferredSizeWrapsToItsWidth) {
  testing::UiFixture ui;
  GameObject* o = ui.Box("label", {0, 0}, {60, 10});
  Text* t = o->AddComponent<Text>();
  t->fontSize = 10;
  t->text = "hello world again";
  // The preferred width ignores wrapping: 17 glyphs at 5.5 make 93.5, although the box is 60 wide.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 17 * 5.5f);
  // "hello world" needs 11 * 5.5 = 60.5, just over the 60 available, so each word gets its own
  // line.
  EXPECT_FLOAT_EQ(t->preferredHeight(), 3 * 12.0f) << "three lines in 60 units";
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  EXPECT_FLOAT_EQ(t->preferredHeight(), 12.0f);
  t->lineSpacing = 2;
  EXPECT_FLOAT_EQ(t->preferredHeight(), 24.0f);
  EXPECT_TRUE(t->raycastTarget) << "labels catch presses by default";
}

}  // namespace
}  // namespace engine
