#pragma once
// Plays a parsed script on a running world through the player's hand (player_hand.hpp), so
// its taps take the real raycast path. The frames and pictures come from a stage: the
// offscreen program on a fixed step, or the window on real time.
//
//   ParsedScript script = ParseScript(text);
//   ScriptRunner runner(world, stage, "out/");
//   if (auto failure = runner.Run(script)) { std::puts(DescribeFailure(*failure).c_str()); }
//
// The first step that fails stops the run: a widget not found, not visible or covered, an
// until that runs out, an expectation not met, a picture not written, or the program ending
// before the script did. Its picture is written as "failed.png".
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/player_hand.hpp"
#include "engine/testing/script_step.hpp"

namespace engine::testing {

class ScriptStage {
 public:
  virtual ~ScriptStage() = default;
  // One frame of the program; false once it is ending (the game quit, the window closed).
  virtual bool Frame() = 0;
  // The frame as the player sees it, as a PNG file; false when it could not be written.
  virtual bool SavePicture(const std::filesystem::path& file) = 0;
  // The seconds of one frame as the program runs now: slides take as many frames as fit.
  virtual double FrameStep() const = 0;
};

struct ScriptFailure {
  int line = 0;
  std::string step;  // the line as written
  std::string seen;  // what was found instead
};

// "line 12: tap Canvas/Shop/Buy: Canvas/Shop/Buy is not visible"
std::string DescribeFailure(const ScriptFailure& failure);

class ScriptRunner {
 public:
  static constexpr const char* kFailedPicture = "failed.png";

  ScriptRunner(World& world, ScriptStage& stage, std::filesystem::path pictures);

  // Runs the steps in order up to the end or a quit step; the first failure, if one.
  std::optional<ScriptFailure> Run(const std::vector<ScriptStep>& steps);
  // A script with a bad line fails on it before any step runs (after one frame, for the
  // picture), so a typo near the end does not cost the whole run first.
  std::optional<ScriptFailure> Run(const ParsedScript& script);

  // A point of the 720 x 1280 canvas, top-left origin, on the world's screen.
  Vec2 ToScreen(Vec2 canvas) const;

 private:
  // What went wrong with the step, or nothing.
  std::optional<std::string> Play(const ScriptStep& step);
  std::optional<std::string> Press(const ScriptStep& step);
  std::optional<std::string> Wait(bool done, const ScriptStep& step, const std::string& instead);
  std::optional<std::string> Seen(const ScriptStep& step);
  std::optional<std::string> SeenPref(const ScriptStep& step);

  World& world_;
  ScriptStage& stage_;
  std::filesystem::path pictures_;
  PlayerHand hand_;
};

}  // namespace engine::testing
