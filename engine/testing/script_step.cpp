/*
 * Turns script text into steps, one line at a time. ParseScript cuts the text at newlines and
 * gives each line to ParseScriptLine, which trims it, splits it into words and has a LineParser
 * choose the step by the first word. A line comes back as a step, as nothing, or as a message, and
 * the first message stops the parse. Whatever spans several lines, the pairing of while-visible
 * with end, is kept in ParseScript alone, so a single line parsed on its own has no jump set.
 */
#include "engine/testing/script_step.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine::testing {

namespace {

// The extent is kept beside the value so that TextOf can cut a stretch of several words out of the
// line with its spacing unchanged.
struct Word {
  std::string value;       // unquoted
  std::size_t begin = 0;   // its raw extent in the line, quotes included
  std::size_t end = 0;
  bool quoted = false;
};

// Counting '\r' as space lets a file with CRLF line ends parse the same as one with LF, since
// ParseScript cuts at '\n' only.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Only moves the ends of the view, so the result points into the caller's text and lives no longer
// than it does.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Words split at spaces; "..." keeps spaces inside one word. False on an unclosed quote.
bool SplitWords(std::string_view line, std::vector<Word>& words) {
  std::size_t i = 0;
  while (i < line.size()) {
    if (IsSpace(line[i])) {
      ++i;
      continue;
    }
    Word w;
    w.begin = i;
    // A quote opens a word only as its first character, and there is no escape for a quote inside.
    // So a"b c" splits into a"b and c", while "a b"c gives the two words a b and c.
    if (line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      // Two quotes with nothing between them make an empty word, not a missing one, so it still
      // counts as an argument.
      w.value = std::string(line.substr(i + 1, close - i - 1));
      w.quoted = true;
      i = close + 1;
    } else {
      while (i < line.size() && !IsSpace(line[i])) ++i;
      w.value = std::string(line.substr(w.begin, i - w.begin));
    }
    w.end = i;
    words.push_back(std::move(w));
  }
  return true;
}

struct StepForm {
  const char* name;
  const char* usage;
};

// Serves only the messages. LineParser::Parse tests the names by itself, so a new step needs a
// branch there and a row here; without the row its usage message would read as an unknown step.
constexpr std::array kForms = {
    StepForm{"wait", "SECONDS"},
    StepForm{"wait-real", "SECONDS"},
    StepForm{"tap", "X Y, or a widget PATH"},  // a bare number is never a PATH
    StepForm{"hold", "X Y SECONDS, or a widget PATH and SECONDS"},
    StepForm{"swipe", "X1 Y1 X2 Y2 SECONDS"},
    StepForm{"key", "a key NAME"},
    StepForm{"shot", "a picture NAME"},
    StepForm{"until-visible", "PATH SECONDS"},
    StepForm{"until-text", "PATH TEXT SECONDS"},
    StepForm{"expect-visible", "PATH"},
    StepForm{"expect-text", "PATH TEXT"},
    StepForm{"expect-pref", "KEY VALUE"},
    StepForm{"while-visible", "PATH SECONDS"},
    StepForm{"end", "nothing"},
    StepForm{"quit", "nothing"},
};

// Answers both for a known step with wrong arguments and for a name that is in no row, which is
// why Parse can end with the same call.
std::string Usage(std::string_view name) {
  for (const StepForm& f : kForms)
    if (name == f.name) return std::string(name) + " takes " + f.usage;
  return "unknown step \"" + std::string(name) + "\"";
}

// The whole text must be one finite number. "3s" stops before the end and fails, and "inf" and
// "nan", which from_chars does accept, are refused by isfinite. from_chars ignores the locale, so
// the decimal sign is a point on each machine, and it takes no leading "+".
std::optional<double> Number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Quotes turn a number into text: tap "5" presses the widget named 5, while tap 5 is a usage
// error.
bool IsNumber(const Word& w) { return !w.quoted && Number(w.value).has_value(); }

// The raw text of words [first, last), or the inside of one quoted word.
std::string TextOf(std::string_view line, const std::vector<Word>& words, std::size_t first, std::size_t last) {
  // Needs first < last. One quoted word gives its inside; anything else is cut raw from the line,
  // so Level  5 keeps both spaces and "a" b keeps its quotes.
  if (last == first + 1 && words[first].quoted) return words[first].value;
  return std::string(line.substr(words[first].begin, words[last - 1].end - words[first].begin));
}

// A picture name stays one plain file in the pictures folder.
bool IsPictureName(std::string_view name) {
  // With no separators among the allowed characters and no dot in front, names such as "../x",
  // ".." and "a/b" are refused.
  if (name.empty() || name.front() == '.' || name.size() > 100) return false;
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.';
    if (!plain) return false;
  }
  return true;
}

// Parses one line that is already split. It keeps a view of that line, so the text must outlive
// the parser.
class LineParser {
 public:
  LineParser(std::string_view line, std::vector<Word> words) : line_(line), words_(std::move(words)) {}

  // Needs at least one word; ParseScriptLine sees to that by returning early on a blank line. Each
  // branch checks the argument count before it indexes words_, so the helpers can read their words
  // without a bounds check.
  ParsedLine Parse(ScriptStep step) {
    step_ = std::move(step);
    const std::string& name = words_[0].value;
    const std::size_t args = words_.size() - 1;
    if (name == "wait" || name == "wait-real") {
      if (args != 1) return Fail(Usage(name));
      step_.kind = name == "wait" ? ScriptStepKind::Wait : ScriptStepKind::WaitReal;
      return Seconds(1);
    }
    if (name == "tap") {
      // Two bare numbers make a point. Otherwise there must be one argument that is not a bare
      // number, so a point with its Y forgotten is reported instead of being looked up as a
      // widget.
      if (args == 2 && IsNumber(words_[1]) && IsNumber(words_[2])) {
        step_.kind = ScriptStepKind::TapAt;
        return Point(1, step_.from);
      }
      if (args != 1 || IsNumber(words_[1])) return Fail(Usage(name));
      step_.kind = ScriptStepKind::TapPath;
      step_.path = words_[1].value;
      return Done();
    }
    if (name == "hold") {
      if (args == 3 && IsNumber(words_[1]) && IsNumber(words_[2])) {
        step_.kind = ScriptStepKind::HoldAt;
        if (ParsedLine bad = Point(1, step_.from); bad.error) return bad;
        return Seconds(3);
      }
      if (args != 2 || IsNumber(words_[1])) return Fail(Usage(name));
      step_.kind = ScriptStepKind::HoldPath;
      step_.path = words_[1].value;
      return Seconds(2);
    }
    if (name == "swipe") {
      if (args != 5) return Fail(Usage(name));
      step_.kind = ScriptStepKind::Swipe;
      if (ParsedLine bad = Point(1, step_.from); bad.error) return bad;
      if (ParsedLine bad = Point(3, step_.to); bad.error) return bad;
      return Seconds(5);
    }
    if (name == "key") {
      if (args != 1) return Fail(Usage(name));
      step_.kind = ScriptStepKind::Key;
      // The key is resolved while parsing, so a misspelt name is reported with its line and does
      // not wait for the step to be played.
      step_.key = ScriptKeyFromName(words_[1].value);
      if (step_.key == KeyCode::None) return Fail("unknown key \"" + words_[1].value + "\"");
      return Done();
    }
    if (name == "shot") {
      if (args != 1) return Fail(Usage(name));
      step_.kind = ScriptStepKind::Shot;
      step_.text = words_[1].value;
      if (!IsPictureName(step_.text))
        return Fail("a picture name is letters, digits, \"-\", \"_\" and \".\", not starting with \".\"");
      return Done();
    }
    if (name == "until-visible") {
      if (args != 2) return Fail(Usage(name));
      step_.kind = ScriptStepKind::UntilVisible;
      step_.path = words_[1].value;
      return Seconds(2);
    }
    if (name == "until-text") {
      if (args < 3) return Fail(Usage(name));
      step_.kind = ScriptStepKind::UntilText;
      step_.path = words_[1].value;
      // The last word is the time limit and all between it and the path is the text. In until-text
      // P Level 5 3 the words are numbered 0 to 4, so words 2 and 3 give "Level 5" and word 4
      // gives 3 seconds. At least three arguments are needed to leave one word for the text.
      step_.text = TextOf(line_, words_, 2, words_.size() - 1);
      return Seconds(words_.size() - 1);
    }
    if (name == "expect-visible") {
      if (args != 1) return Fail(Usage(name));
      step_.kind = ScriptStepKind::ExpectVisible;
      step_.path = words_[1].value;
      return Done();
    }
    if (name == "expect-text" || name == "expect-pref") {
      if (args < 2) return Fail(Usage(name));
      step_.kind = name == "expect-text" ? ScriptStepKind::ExpectText : ScriptStepKind::ExpectPref;
      step_.path = words_[1].value;
      // No time follows here, so the text runs to the last word, numbers included.
      step_.text = TextOf(line_, words_, 2, words_.size());
      return Done();
    }
    if (name == "while-visible") {
      if (args != 2) return Fail(Usage(name));
      step_.kind = ScriptStepKind::WhileVisible;
      step_.path = words_[1].value;
      return Seconds(2);
    }
    if (name == "quit" || name == "end") {
      if (args != 0) return Fail(Usage(name));
      step_.kind = name == "quit" ? ScriptStepKind::Quit : ScriptStepKind::End;
      return Done();
    }
    return Fail(Usage(name));
  }

 private:
  ParsedLine Done() { return ParsedLine{std::move(step_), std::nullopt}; }
  static ParsedLine Fail(std::string message) { return ParsedLine{std::nullopt, std::move(message)}; }

  // A quoted number is refused, so a quoted text left without its time limit is not taken for the
  // limit. Zero is allowed, negative values are not.
  ParsedLine Seconds(std::size_t index) {
    std::optional<double> s = words_[index].quoted ? std::nullopt : Number(words_[index].value);
    if (!s || *s < 0) return Fail("\"" + words_[index].value + "\" is not a number of seconds");
    step_.seconds = *s;
    return Done();
  }

  ParsedLine Point(std::size_t index, Vec2& out) {
    std::optional<double> x = Number(words_[index].value), y = Number(words_[index + 1].value);
    if (!x || !y)
      return Fail("\"" + words_[index].value + " " + words_[index + 1].value + "\" is not a point");
    // The edges belong to the screen: 0 0 and 720 1280 both pass.
    if (*x < 0 || *x > kScriptCanvasWidth || *y < 0 || *y > kScriptCanvasHeight)
      return Fail("the point " + words_[index].value + " " + words_[index + 1].value +
                  " is outside the 720x1280 screen");
    out = {static_cast<float>(*x), static_cast<float>(*y)};
    return Done();
  }

  std::string_view line_;
  std::vector<Word> words_;
  ScriptStep step_;
};

}  // namespace

// Names match exactly and in lower case, so "A" and "Escape" give None.
KeyCode ScriptKeyFromName(std::string_view name) {
  static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
      {"escape", KeyCode::Escape}, {"return", KeyCode::Return},       {"space", KeyCode::Space},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},       {"up", KeyCode::UpArrow},
      {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
  };
  for (const auto& [n, key] : kNamed)
    if (name == n) return key;
  // Letters, digits and function keys are reached by offset from A, Alpha0 and F1, which relies on
  // KeyCode numbering each of those runs without gaps: "c" is A + 2.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  // A lone "f" has been taken as the letter above. The number must fill the rest of the name and
  // lie in 1 to 12, so "f13" and "f1x" fail, and the test for '0' refuses "f05".
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= 12 && name[1] != '0')
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (n - 1));
  }
  return KeyCode::None;
}

ParsedLine ParseScriptLine(std::string_view line, int number) {
  std::string_view trimmed = Trim(line);
  // Only a "#" that starts the line makes it a comment; further on it is part of a word. The empty
  // result has neither step nor error, which the caller takes as nothing to add.
  if (trimmed.empty() || trimmed.front() == '#') return {};
  std::vector<Word> words;
  if (!SplitWords(trimmed, words)) return ParsedLine{std::nullopt, std::string("a quote is not closed")};
  ScriptStep step;
  step.line = number;
  step.source = std::string(trimmed);
  return LineParser(trimmed, std::move(words)).Parse(std::move(step));
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  // Used as a stack of indices into script.steps. Indices stay right when the vector grows and
  // moves its elements, where pointers would not.
  std::vector<std::size_t> open;  // the while-visible steps not yet ended
  int number = 0;
  std::size_t start = 0;
  // Reads number by reference, so the error carries the line being parsed at the time of the call.
  const auto fail = [&](std::string_view line, std::string message) {
    script.error = ScriptError{number, std::string(Trim(line)), std::move(message)};
  };
  // Lets start equal the size, so empty text and the piece after a final newline are handled as
  // one blank line. The break below is what ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    ++number;
    ParsedLine parsed = ParseScriptLine(line, number);
    if (parsed.error) {
      fail(line, *parsed.error);
      return script;
    }
    if (parsed.step) {
      // The place this step will take. Blank and comment lines take none, so jumps count steps and
      // not lines.
      const std::size_t index = script.steps.size();
      if (parsed.step->kind == ScriptStepKind::WhileVisible) open.push_back(index);
      if (parsed.step->kind == ScriptStepKind::End) {
        if (open.empty()) {
          fail(line, "an end without its while-visible");
          return script;
        }
        // An end closes the block opened last, which is what makes blocks nest.
        const std::size_t head = open.back();
        open.pop_back();
        // An empty block would spin without a frame passing.
        if (head + 1 == index) {
          fail(line, "a while-visible block needs a step");
          return script;
        }
        // Links both ways: with while-visible at 0, a tap at 1 and end at 2, step 0 gets jump 2
        // and the end gets jump 0. The end is not in the vector yet, so its own link is set on the
        // parsed step.
        script.steps[head].jump = static_cast<int>(index);
        parsed.step->jump = static_cast<int>(head);
      }
      script.steps.push_back(std::move(*parsed.step));
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  if (!open.empty()) {
    const ScriptStep& head = script.steps[open.back()];
    script.steps.resize(open.back());
    script.error = ScriptError{head.line, head.source, "a while-visible block without its end"};
  }
  return script;
}

}  // namespace engine::testing
