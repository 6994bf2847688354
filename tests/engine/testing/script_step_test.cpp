/*
 * Checks the script parser on text alone, with no world or runner. ParseScriptLine turns one line
 * into either a step or an error, and the first two tests go through tables of good and bad lines.
 * ParseScript applies this to a whole text, skips blanks and comments, keeps the steps before the
 * first bad line and links each while-visible with its end.
 */
#include "engine/testing/script_step.hpp"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

using K = ScriptStepKind;

// A line and the step it should give. Fields a row leaves out keep their defaults and are compared
// as well, so a parser that filled in an unrelated field would fail.
struct GoodLine {
  const char* line;
  K kind;
  double seconds = 0;
  Vec2 from{}, to{};
  const char* path = "";
  const char* text = "";
  KeyCode key = KeyCode::None;
};

TEST(ScriptStep, EveryStepReadsItsArguments) {
  // Two numbers after tap or hold make a point; otherwise the argument is a widget path, quoted if
  // it contains spaces. In until-text the last word is the seconds and the words between are the
  // text, so "关卡 3" gives 3 s. expect-text has no seconds, so "1 200  gold" is all text, double
  // space included. Quotes keep spaces at the ends and allow an empty text.
  const GoodLine cases[] = {
      {"wait 1.5", K::Wait, 1.5},
      {"  wait-real 0.25  ", K::WaitReal, 0.25},
      {"tap 360 640", K::TapAt, 0, {360, 640}},
      {"tap Canvas/FightPanel/AttackBtn", K::TapPath, 0, {}, {}, "Canvas/FightPanel/AttackBtn"},
      {"tap \"Canvas/Main Menu/Play\"", K::TapPath, 0, {}, {}, "Canvas/Main Menu/Play"},
      {"hold 0 1280 2", K::HoldAt, 2, {0, 1280}},
      {"hold Canvas/Shield 0.8", K::HoldPath, 0.8, {}, {}, "Canvas/Shield"},
      {"swipe 100 900 600 900 0.3", K::Swipe, 0.3, {100, 900}, {600, 900}},
      {"key escape", K::Key, 0, {}, {}, "", "", KeyCode::Escape},
      {"key f12", K::Key, 0, {}, {}, "", "", KeyCode::F12},
      {"key q", K::Key, 0, {}, {}, "", "", KeyCode::Q},
      {"key 7", K::Key, 0, {}, {}, "", "", KeyCode::Alpha7},
      {"key left", K::Key, 0, {}, {}, "", "", KeyCode::LeftArrow},
      {"shot home-1.after_fight", K::Shot, 0, {}, {}, "", "home-1.after_fight"},
      {"until-visible Canvas/Home 5", K::UntilVisible, 5, {}, {}, "Canvas/Home"},
      {"until-text Canvas/Title 格刃之塔 · 关卡 3", K::UntilText, 3, {}, {}, "Canvas/Title", "格刃之塔 · 关卡"},
      {"until-text Canvas/Title \"  two  spaces \" 1", K::UntilText, 1, {}, {}, "Canvas/Title", "  two  spaces "},
      {"expect-visible Canvas/Home", K::ExpectVisible, 0, {}, {}, "Canvas/Home"},
      {"expect-text Canvas/Gold 1 200  gold", K::ExpectText, 0, {}, {}, "Canvas/Gold", "1 200  gold"},
      {"expect-text Canvas/Gold \"\"", K::ExpectText, 0, {}, {}, "Canvas/Gold", ""},
      {"expect-pref curGuideState 12", K::ExpectPref, 0, {}, {}, "curGuideState", "12"},
      {"quit", K::Quit},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    // The line number is passed in, not worked out; 4 is arbitrary and must come back in the step.
    ParsedLine parsed = ParseScriptLine(c.line, 4);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    // Checked before the dereference below; an assertion that fails here ends the test at this
    // row.
    ASSERT_TRUE(parsed.step);
    const ScriptStep& s = *parsed.step;
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.line, 4);
    EXPECT_DOUBLE_EQ(s.seconds, c.seconds);
    EXPECT_EQ(s.from, c.from);
    EXPECT_EQ(s.to, c.to);
    EXPECT_EQ(s.path, c.path);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.key, c.key);
  }
}

TEST(ScriptStep, BadLinesSayWhatIsWrong) {
  // Step and key names are case-sensitive, so Wait and Escape are unknown. The screen's edges
  // belong to it: 721 is refused here, while y 1280 is accepted among the good lines. A single
  // number after tap is not taken for a path. "until-text Canvas/A 3" lacks an argument, because
  // text and seconds are both required.
  const std::pair<const char*, const char*> cases[] = {
      {"jump 3", "unknown step \"jump\""},
      {"Wait 1", "unknown step \"Wait\""},
      {"wait", "wait takes SECONDS"},
      {"wait 1 2", "wait takes SECONDS"},
      {"wait soon", "\"soon\" is not a number of seconds"},
      {"wait -1", "\"-1\" is not a number of seconds"},
      {"wait inf", "\"inf\" is not a number of seconds"},
      {"wait-real", "wait-real takes SECONDS"},
      {"tap", "tap takes X Y, or a widget PATH"},
      {"tap 10 20 30", "tap takes X Y, or a widget PATH"},
      {"tap 10", "tap takes X Y, or a widget PATH"},
      {"tap 721 10", "the point 721 10 is outside the 720x1280 screen"},
      {"tap 10 -1", "the point 10 -1 is outside the 720x1280 screen"},
      {"hold 10 10", "hold takes X Y SECONDS, or a widget PATH and SECONDS"},
      {"hold Canvas/A long", "\"long\" is not a number of seconds"},
      {"swipe 1 2 3 4", "swipe takes X1 Y1 X2 Y2 SECONDS"},
      {"swipe 1 2 x 4 1", "\"x 4\" is not a point"},
      {"swipe 1 2 3 1300 1", "the point 3 1300 is outside the 720x1280 screen"},
      {"key", "key takes a key NAME"},
      {"key f13", "unknown key \"f13\""},
      {"key Escape", "unknown key \"Escape\""},
      {"shot", "shot takes a picture NAME"},
      {"shot ../escape", "a picture name is letters, digits, \"-\", \"_\" and \".\", not starting with \".\""},
      {"shot .hidden", "a picture name is letters, digits, \"-\", \"_\" and \".\", not starting with \".\""},
      {"shot a/b", "a picture name is letters, digits, \"-\", \"_\" and \".\", not starting with \".\""},
      {"until-visible Canvas/A", "until-visible takes PATH SECONDS"},
      {"until-text Canvas/A 3", "until-text takes PATH TEXT SECONDS"},
      {"until-text Canvas/A hello later", "\"later\" is not a number of seconds"},
      {"expect-visible", "expect-visible takes PATH"},
      {"expect-text Canvas/A", "expect-text takes PATH TEXT"},
      {"expect-pref gold", "expect-pref takes KEY VALUE"},
      {"quit now", "quit takes nothing"},
      {"tap \"Canvas/open", "a quote is not closed"},
  };
  for (const auto& [line, message] : cases) {
    SCOPED_TRACE(line);
    ParsedLine parsed = ParseScriptLine(line, 1);
    EXPECT_FALSE(parsed.step);
    // A bad line that was accepted shows up as "(no error)" in the comparison instead of an empty
    // optional being read.
    EXPECT_EQ(parsed.error.value_or("(no error)"), message);
  }
}

TEST(ScriptStep, AScriptSkipsCommentsAndStopsAtItsFirstBadLine) {
  ParsedScript script = ParseScript(
      "# boot and look\n"
      "\n"
      "wait 1\r\n"
      "   # indented comment\n"
      "shot first\n"
      "tap nowhere near\n"
      "quit\n");
  // Only wait and shot are kept: the bad tap ends the parse, and the quit behind it is not added.
  ASSERT_EQ(script.steps.size(), 2u);
  EXPECT_EQ(script.steps[0].line, 3);
  EXPECT_EQ(script.steps[0].source, "wait 1");
  EXPECT_EQ(script.steps[1].line, 5);
  ASSERT_TRUE(script.error);
  EXPECT_EQ(script.error->line, 6);
  EXPECT_EQ(script.error->source, "tap nowhere near");
  EXPECT_EQ(script.error->message, "tap takes X Y, or a widget PATH");

  // The last line needs no newline to be read.
  ParsedScript clean = ParseScript("wait 0\nquit");
  EXPECT_FALSE(clean.error);
  EXPECT_EQ(clean.steps.size(), 2u);
}

TEST(ScriptStep, WhileVisibleBlocksPairWithTheirEnds) {
  ParsedScript script = ParseScript(
      "while-visible Canvas/Fight 30\n"
      "  tap 360 640\n"
      "  while-visible Canvas/Tip 2\n"
      "    wait 0.1\n"
      "  end\n"
      "end\n"
      "shot after\n");
  ASSERT_FALSE(script.error) << script.error->message;
  ASSERT_EQ(script.steps.size(), 7u);
  EXPECT_EQ(script.steps[0].kind, ScriptStepKind::WhileVisible);
  EXPECT_EQ(script.steps[0].path, "Canvas/Fight");
  EXPECT_EQ(script.steps[0].seconds, 30);
  // jump is an index into steps, not a line number. The outer block opens at 0 and its end is step
  // 5; the inner one opens at 2 and ends at 4. Each end points back to its own opening, so a
  // nested end must pair with the nearest block still open.
  EXPECT_EQ(script.steps[0].jump, 5);
  EXPECT_EQ(script.steps[5].jump, 0);
  EXPECT_EQ(script.steps[2].jump, 4);
  EXPECT_EQ(script.steps[4].jump, 2);
}

TEST(ScriptStep, AnUnpairedOrEmptyBlockIsABadLine) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  // An empty block is reported at its end line, and a block left open at the line that opened it,
  // not at the end of the text. In the fourth row the missing seconds are reported rather than the
  // missing end, since the line itself is already bad.
  const Case cases[] = {
      {"wait 1\nend\n", 2, "an end without its while-visible"},
      {"while-visible Canvas/A 5\nend\n", 2, "a while-visible block needs a step"},
      {"wait 1\nwhile-visible Canvas/A 5\nwait 1\n", 2, "a while-visible block without its end"},
      {"while-visible Canvas/A\n", 1, "while-visible takes PATH SECONDS"},
      {"end now\n", 1, "end takes nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ParsedScript script = ParseScript(c.text);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, c.line);
    EXPECT_EQ(script.error->message, c.message);
  }
}

}  // namespace
}  // namespace engine::testing
