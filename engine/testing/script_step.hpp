#pragma once
// The steps of a play script: plain text, one step a line, blank lines and lines starting
// with "#" skipped. Points are in canvas units of the 720 x 1280 reference screen with the
// origin at the top-left, as a player reads a screenshot; times are seconds.
//
//   wait S                      S seconds of game time
//   wait-real S                 S seconds of real time
//   tap X Y | tap PATH          press and release at a point, or at a widget's centre
//   hold X Y S | hold PATH S    press, keep the finger down S real seconds, release
//   swipe X1 Y1 X2 Y2 S         press, slide over S seconds, release
//   key NAME                    escape, return, space, backspace, tab, up, down, left,
//                               right, a..z, 0..9, f1..f12
//   shot NAME                   a picture of the frame as NAME.png
//   until-visible PATH S        wait up to S seconds of game time for the widget to show
//   until-text PATH TEXT S      ... for its text to read TEXT
//   expect-visible PATH
//   expect-text PATH TEXT
//   expect-pref KEY VALUE       the saved value as the store holds it
//   while-visible PATH S        the steps up to the matching "end" again and again while
//   ...                         the widget shows (none when it does not); it fails when the
//   end                         widget still shows after S seconds of game time. Blocks nest.
//   quit
//
// A PATH names a widget from its canvas ("Canvas/FightPanel/AttackBtn"). An argument with
// spaces goes in double quotes; a TEXT is the rest of its line as written, or the inside of
// the quotes when it is one quoted word.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

namespace engine::testing {

inline constexpr float kScriptCanvasWidth = 720;
inline constexpr float kScriptCanvasHeight = 1280;

enum class ScriptStepKind {
  Wait, WaitReal, TapAt, TapPath, HoldAt, HoldPath, Swipe, Key, Shot,
  UntilVisible, UntilText, ExpectVisible, ExpectText, ExpectPref, WhileVisible, End, Quit,
};

struct ScriptStep {
  ScriptStepKind kind = ScriptStepKind::Quit;
  int line = 0;          // in the script, from 1
  std::string source;    // the line as written, trimmed
  double seconds = 0;
  Vec2 from, to;         // canvas units, top-left origin
  std::string path;      // a widget path, or the pref key
  std::string text;      // the expected text or pref value, or the picture's name
  KeyCode key = KeyCode::None;
  int jump = -1;         // while-visible: the index of its end; end: of its while-visible
};

struct ScriptError {
  int line = 0;
  std::string source;
  std::string message;
};

// One line: the step, nothing for a blank or comment line, or the reason it is not a step.
struct ParsedLine {
  std::optional<ScriptStep> step;
  std::optional<std::string> error;
};
ParsedLine ParseScriptLine(std::string_view line, int number);

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;  // the first bad line; the steps before it are kept
};
ParsedScript ParseScript(std::string_view text);

// KeyCode::None for a name the scripts do not know.
KeyCode ScriptKeyFromName(std::string_view name);

}  // namespace engine::testing
