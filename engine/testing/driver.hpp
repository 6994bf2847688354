#pragma once
// Plays a headless world as a player would, for tests: a manual clock, deterministic
// services, an in-memory preference store, and every recorder switched on. Input goes
// through the real path (the event system's raycast), so a hidden or covered widget cannot
// be clicked; what the player sees is read back through the interface queries.
//
//   engine::testing::Driver d;
//   engine::Instantiate(d.world(), "UI/Prefabs/ShopPanel", canvas, false);
//   ASSERT_TRUE(d.Click("Canvas/ShopPanel/BuyButton"));
//   d.Advance(0.5f);
//   EXPECT_EQ(d.Text("Canvas/ShopPanel/Gold"), "120");
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animator_recorder.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "engine/testing/player_hand.hpp"
#include "engine/ui/input.hpp"

namespace engine::testing {

struct DriverOptions {
  double step = 1.0 / 60.0;  // real seconds per frame
  int screenWidth = 720;
  int screenHeight = 1280;
};

class Driver {
 public:
  explicit Driver(DriverOptions options = {});

  World& world() { return world_; }
  Input& input();
  double step() const { return options_.step; }

  // ---- time
  void Frames(int count);
  // Frames until `seconds` of game time have passed; false if time stood still for so long
  // (time scale 0) that `realLimit` real seconds went by first.
  bool Advance(float seconds, float realLimit = 600.0f);
  void AdvanceReal(float seconds);
  // Frames until the condition holds (checked before each frame); false after `realLimit`.
  bool RunUntil(const std::function<bool()>& condition, float realLimit = 60.0f);

  // ---- the player's hand (screen pixels, lower-left origin)
  // Presses and releases at the centre of the widget at `path`, one frame each. True when
  // the press landed on that widget or inside it; false when it is missing, hidden or covered
  // (then whatever was on top got the press, as on a phone).
  bool Click(std::string_view path);
  void Tap(Vec2 screen);
  void LongPress(Vec2 screen, float seconds);
  // Press at `from`, move to `to` over `seconds` in steady frames, release there.
  void Slide(Vec2 from, Vec2 to, float seconds);
  void Swipe(Vec2 from, Vec2 to) { Slide(from, to, 0.1f); }
  // Press at `from`, hold still `holdSeconds` (real time), then slide to `to` over `seconds`.
  void Drag(Vec2 from, Vec2 to, float holdSeconds, float seconds);
  void PressKey(KeyCode key);
  std::optional<Vec2> CenterOf(std::string_view path);

  // ---- what the player sees
  GameObject* Find(std::string_view path) { return world_.Find(path); }
  bool Visible(std::string_view path);
  std::optional<std::string> Text(std::string_view path);
  std::optional<float> Fill(std::string_view path);

  // ---- recorders
  AnimatorRecorder& animator() { return world_.Get<AnimatorRecorder>(); }
  AudioRecorder& audio() { return world_.Get<AudioRecorder>(); }
  PlatformRecorder& platform() { return world_.Get<PlatformRecorder>(); }

 private:
  DriverOptions options_;
  World world_;
  PlayerHand hand_;
};

}  // namespace engine::testing
