#pragma once
// The player's hand on a running world: presses, holds, slides and keys pushed into the
// world's Input and played out over frames, and the waits between them. The test driver and
// the scripted runs of the program both act through it, so a tap in a test and a tap in a
// script take the same path: the event system's raycast at the widget's centre, where a
// hidden or covered widget does not get the press.
//
// The frames come from the caller (a bare world.Frame(), or a window's whole loop step); a
// frame function answering false means the program is ending, and every wait stops there.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/ui/input.hpp"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace engine::testing {

// Where a press meant for a widget would go, and why it would not reach it.
struct PressAim {
  enum class Outcome { Lands, Missing, Hidden, Covered };
  Outcome outcome = Outcome::Missing;
  std::optional<Vec2> point;       // the widget's centre on the screen, when it has one
  GameObject* covering = nullptr;  // what the raycast hits instead (Covered)

  bool lands() const { return outcome == Outcome::Lands; }
};

// The object at a scene path, switched off or not: the path's first name is looked up among
// the active objects as World::Find does, the rest below it whatever their state, so a
// widget that exists but is switched off is found (and then reads as hidden, not missing).
GameObject* FindWidget(World& world, std::string_view path);

// Aims at the centre of the widget at `path` (a scene path, "Canvas/Shop/Buy"). The raycast
// decides: a press there that reaches the widget or something inside it lands (an invisible
// hit area included, as on a phone); otherwise the widget is Hidden when nothing of it shows
// (switched off, outside every canvas, fully faded, off the screen) and Covered when
// something else takes the press.
PressAim AimAt(World& world, std::string_view path);

class PlayerHand {
 public:
  using FrameFunction = std::function<bool()>;

  // `step` is the nominal seconds of one frame: a slide lasts about seconds / step frames
  // and real-time waits allow half a step of rounding.
  PlayerHand(World& world, FrameFunction frame, double step);

  // One frame; false once the program is ending (then nothing more runs).
  bool Frame();
  bool ended() const { return ended_; }
  void SetStep(double step) { step_ = step; }

  void Tap(Vec2 screen);
  void LongPress(Vec2 screen, float seconds);
  // Press at `from`, move to `to` over `seconds` in steady frames, release there.
  void Slide(Vec2 from, Vec2 to, float seconds);
  // Press at `from` and hold still for `holdSeconds` of real time, then slide as above: a
  // drag that a list tells from a scroll by how long the finger rested first.
  void Drag(Vec2 from, Vec2 to, float holdSeconds, float seconds);
  void PressKey(KeyCode key);

  // Frames until `seconds` of game time have passed; false if time stood still so long
  // (time scale 0) that `realLimit` real seconds went by first, or the program ended.
  bool Advance(float seconds, float realLimit);
  void AdvanceReal(float seconds);
  // Frames until the condition holds (checked before each frame); false after `realLimit`
  // real seconds or when the program ended.
  bool RunUntil(const std::function<bool()>& condition, float realLimit);
  // The same, bounded by `seconds` of game time (and `realLimit` of real time when the
  // game's time is slowed or stopped).
  bool RunUntilGameTime(const std::function<bool()>& condition, float seconds, float realLimit);

 private:
  Input& input();

  World& world_;
  FrameFunction frame_;
  double step_;
  bool ended_ = false;
};

}  // namespace engine::testing
