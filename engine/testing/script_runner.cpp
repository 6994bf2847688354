/*
 * Plays a parsed script against a running world, one step after another, and stops at the first
 * step that goes wrong. Run handles the flow (quit, while-visible blocks, the program ending) and
 * passes other steps to Play, which acts through the PlayerHand or checks the world. Helpers share
 * one convention: an empty optional means success, and a string says what was seen instead. A
 * failure saves a picture and is returned with the step's line and source text.
 */
#include "engine/testing/script_runner.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <variant>

#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_query.hpp"

namespace engine::testing {

namespace {

// Game-time waits give up after this much real time too, so a game paused at time scale 0
// fails the step instead of hanging the run.
float RealLimitFor(double gameSeconds) { return static_cast<float>(gameSeconds * 10.0 + 10.0); }

// Walks up the parents and puts each name in front, giving a full path from the root such as
// "Canvas/Shop/Buy".
std::string PathOf(const GameObject* object) {
  std::string path = object->name();
  for (const Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string FloatText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes the shortest text that reads back as the same float, so 0.5 prints as "0.5".
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string PrefText(const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
  return std::get<std::string>(value);
}

// The expected text against the stored value: numbers as numbers of the stored type, so
// "0.50" matches a stored 0.5; strings exactly.
bool PrefMatches(const PrefValue& value, const std::string& expected) {
  const char* begin = expected.data();
  const char* end = begin + expected.size();
  if (const auto* i = std::get_if<int32_t>(&value)) {
    int32_t n = 0;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    // The whole text must be consumed: "12x" does not match a stored 12, and neither empty text
    // nor a number too large for the type matches anything.
    return ec == std::errc() && ptr == end && n == *i;
  }
  if (const auto* f = std::get_if<float>(&value)) {
    float n = 0;
    auto [ptr, ec] = std::from_chars(begin, end, n);
    return ec == std::errc() && ptr == end && n == *f;
  }
  return std::get<std::string>(value) == expected;
}

}  // namespace

std::string DescribeFailure(const ScriptFailure& failure) {
  return "line " + std::to_string(failure.line) + ": " + failure.step + ": " + failure.seen;
}

// Frames come from the stage, so when its Frame answers false the hand is ended and Run reports
// it.
ScriptRunner::ScriptRunner(World& world, ScriptStage& stage, std::filesystem::path pictures)
    : world_(world),
      stage_(stage),
      pictures_(std::move(pictures)),
      hand_(world, [this] { return stage_.Frame(); }, stage.FrameStep()) {}

Vec2 ScriptRunner::ToScreen(Vec2 canvas) const {
  Vec2 size = world_.Get<Screen>().size();
  // Scales each axis separately and flips y: script coordinates count down from the top, screen
  // pixels up from the bottom. Canvas y 0 becomes size.y, and kScriptCanvasHeight becomes 0.
  return {canvas.x * size.x / kScriptCanvasWidth, size.y - canvas.y * size.y / kScriptCanvasHeight};
}

std::optional<ScriptFailure> ScriptRunner::Run(const std::vector<ScriptStep>& steps) {
  // The game time each running while-visible block began at, by its step's index.
  std::map<std::size_t, double> loopStarts;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ScriptStep& step = steps[i];
    // Checked before the ended test, so reaching quit is a success even if the program has already
    // ended.
    if (step.kind == ScriptStepKind::Quit) return std::nullopt;
    std::optional<std::string> wrong;
    if (hand_.ended()) {
      wrong = "the program ended first";
    } else if (step.kind == ScriptStepKind::WhileVisible) {
      const double now = world_.time().time;
      // try_emplace keeps the time stored on the first pass, so later passes measure from the
      // block's start and not from the current round.
      const double began = loopStarts.try_emplace(i, now).first->second;
      GameObject* target = FindWidget(world_, step.path);
      if (!target || !UiQuery::IsVisible(target)) {
        // Forgetting the start time lets the block begin a fresh count if an enclosing loop
        // reaches it again.
        loopStarts.erase(i);
        i = static_cast<std::size_t>(step.jump);  // on after the end
        continue;
      }
      if (now - began > step.seconds) wrong = step.path + " still visible after " + FloatText(static_cast<float>(step.seconds)) + " s";
    } else if (step.kind == ScriptStepKind::End) {
      // The loop's ++i follows, so this lands on the while-visible itself. For a jump of 0 the
      // unsigned index wraps around and the increment brings it back to 0.
      i = static_cast<std::size_t>(step.jump) - 1;  // back to the while-visible
      continue;
    } else {
      wrong = Play(step);
    }
    // Play reports nothing for a wait or gesture cut short by the program's end, so that is caught
    // here; a more specific message from the step is kept.
    if (!wrong && hand_.ended()) wrong = "the program ended during the step";
    if (wrong) {
      stage_.SavePicture(pictures_ / kFailedPicture);
      return ScriptFailure{step.line, step.source, *wrong};
    }
  }
  return std::nullopt;
}

std::optional<ScriptFailure> ScriptRunner::Run(const ParsedScript& script) {
  if (!script.error) return Run(script.steps);
  // A script that failed to parse runs none of its steps; one frame is played before the failure
  // picture is taken.
  hand_.Frame();
  stage_.SavePicture(pictures_ / kFailedPicture);
  return ScriptFailure{script.error->line, script.error->source, script.error->message};
}

std::optional<std::string> ScriptRunner::Play(const ScriptStep& step) {
  // Taken from the stage again for each step, so slide lengths and wait rounding follow its
  // current frame step.
  hand_.SetStep(stage_.FrameStep());
  const float seconds = static_cast<float>(step.seconds);
  switch (step.kind) {
    case ScriptStepKind::Wait:
      // Advance also answers false when the program ended, which is left for Run to report. The
      // real limit for a 2 s wait is 2 * 10 + 10 = 30 s.
      if (!hand_.Advance(seconds, RealLimitFor(step.seconds)) && !hand_.ended())
        return "game time stood still (time scale " + FloatText(world_.time().timeScale) + ")";
      return std::nullopt;
    case ScriptStepKind::WaitReal: hand_.AdvanceReal(seconds); return std::nullopt;
    case ScriptStepKind::TapAt: hand_.Tap(ToScreen(step.from)); return std::nullopt;
    case ScriptStepKind::HoldAt: hand_.LongPress(ToScreen(step.from), seconds); return std::nullopt;
    case ScriptStepKind::Swipe: hand_.Slide(ToScreen(step.from), ToScreen(step.to), seconds); return std::nullopt;
    case ScriptStepKind::TapPath:
    case ScriptStepKind::HoldPath: return Press(step);
    case ScriptStepKind::Key: hand_.PressKey(step.key); return std::nullopt;
    case ScriptStepKind::Shot: {
      std::filesystem::path file = pictures_ / (step.text + ".png");
      if (!stage_.SavePicture(file)) return "could not write " + file.string();
      return std::nullopt;
    }
    case ScriptStepKind::UntilVisible:
    case ScriptStepKind::UntilText: {
      // Seen returns a complaint or nothing, so the wait is over when it has nothing to say.
      bool done = hand_.RunUntilGameTime([&] { return !Seen(step); }, seconds, RealLimitFor(step.seconds));
      if (done) return std::nullopt;
      // Asked once more after the wait to describe the final state, for example: Canvas/Gold reads
      // "90" after 5 s.
      return Seen(step).value_or("") + " after " + FloatText(seconds) + " s";
    }
    case ScriptStepKind::ExpectVisible:
    case ScriptStepKind::ExpectText: return Seen(step);
    case ScriptStepKind::ExpectPref: return SeenPref(step);
    case ScriptStepKind::WhileVisible:  // the block steps are run by Run
    case ScriptStepKind::End:
    case ScriptStepKind::Quit: return std::nullopt;
  }
  return std::nullopt;
}

// Aims first and presses only when the press would land, so a failed step sends no input and its
// failure picture shows the screen as it was.
std::optional<std::string> ScriptRunner::Press(const ScriptStep& step) {
  PressAim aim = AimAt(world_, step.path);
  switch (aim.outcome) {
    case PressAim::Outcome::Missing: return "no object at " + step.path;
    case PressAim::Outcome::Hidden: return step.path + " is not visible";
    case PressAim::Outcome::Covered:
      // Covered without a covering object means the widget shows but the raycast at its centre hit
      // nothing.
      return aim.covering ? step.path + " is covered by " + PathOf(aim.covering)
                          : "nothing at the centre of " + step.path + " takes a press";
    case PressAim::Outcome::Lands: break;
  }
  if (step.kind == ScriptStepKind::HoldPath)
    hand_.LongPress(*aim.point, static_cast<float>(step.seconds));
  else
    hand_.Tap(*aim.point);
  return std::nullopt;
}

// Serves both the until and the expect steps, so a timed-out wait and a failed check describe the
// widget in the same words.
std::optional<std::string> ScriptRunner::Seen(const ScriptStep& step) {
  GameObject* target = FindWidget(world_, step.path);
  if (!target) return "no object at " + step.path;
  if (step.kind == ScriptStepKind::UntilVisible || step.kind == ScriptStepKind::ExpectVisible) {
    if (UiQuery::IsVisible(target)) return std::nullopt;
    return step.path + " is not visible";
  }
  std::optional<std::string> text = UiQuery::TextOf(target);
  if (!text) return step.path + " has no text";
  // The text must match exactly, including case and spaces.
  if (*text == step.text) return std::nullopt;
  return step.path + " reads " + Quoted(*text);
}

std::optional<std::string> ScriptRunner::SeenPref(const ScriptStep& step) {
  // For this step `path` holds the preference's key, not a scene path. A missing key is a failure
  // whatever text was expected, even an empty one.
  std::optional<PrefValue> value = world_.prefs().Find(step.path);
  if (!value) return "the store has no " + step.path;
  if (PrefMatches(*value, step.text)) return std::nullopt;
  return "the store holds " + Quoted(PrefText(*value));
}

}  // namespace engine::testing
