/*
 * Drives a CustomButton with pointer steps through the engine's input and checks its scale,
 * vibration, sounds and clicks. ButtonWorld builds the scene, and Play feeds in one step per frame
 * and returns the scales, which each ScriptCase row compares with its own list. The two tests at
 * the end cover switching the object off while pressed, and a drag that starts on the button.
 */
#include "framework/ui/custom_button.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_library.hpp"
#include "engine/audio/audio_recorder.hpp"
#include "engine/core/screen.hpp"
#include "framework/audio/sound_2d_key_2_audio_proxy.hpp"
#include "framework/audio/sound_components.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_query.hpp"

namespace {

using ::testing::ElementsAreArray;

constexpr const char* kClickClip = "Audio/UI/click";

// A 200 x 100 button in the middle of a portrait canvas, with a CustomButton on it.
struct ButtonWorld {
  explicit ButtonWorld(float scale = 1) {
    world.Get<engine::Screen>().SetSize(720, 1280);
    // Asking for the recorder here makes it exist from the start; sounds() relies on that, since
    // it uses TryGet without a null check.
    world.Get<engine::AudioRecorder>();
    world.Get<engine::AudioLibrary>().AddClip(kClickClip, 0.1f);  // the sound table's "click"
    AddSoundComponents(*world.CreateGameObject("sound"));
    Sound2DKey2AudioProxy::Install();
    engine::GameObject* canvas = world.CreateGameObject<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    buttonObject = world.CreateGameObject<engine::RectTransform>("Button", canvas->transform());
    static_cast<engine::RectTransform*>(buttonObject->transform())->sizeDelta = {200, 100};
    buttonObject->AddComponent<engine::Image>();
    // The scale is set before the first frame, because that frame fixes the size to which the
    // button later returns.
    buttonObject->transform()->SetLocalScale({scale, scale, scale});
    button = buttonObject->AddComponent<CustomButton>();
    button->onClick += [this] {
      ++clicks;
      soundsAtClick = sounds();
    };
    world.Frame();  // the first frame takes the original scale
    center = *engine::UiQuery::ScreenCenterOf(buttonObject);
  }

  // One pointer step per frame: "down", "up", "move" at the centre, "move out"/"up out" far
  // below it. Returns the x scale after each step.
  std::vector<std::string> Play(const std::string& script) {
    // Steps are split at commas and only leading spaces are removed, so the space inside "move
    // out" survives.
    std::vector<std::string> scales;
    std::istringstream steps(script);
    for (std::string step; std::getline(steps, step, ',');) {
      while (!step.empty() && step.front() == ' ') step.erase(0, 1);
      // The button is 100 high, or 200 at scale 2, so 400 below its centre is outside in both
      // cases.
      const engine::Vec2 outside = center + engine::Vec2{0, -400};
      engine::Input& input = world.Get<engine::Input>();
      if (step == "down") input.PushPointerDown(center);
      else if (step == "move") input.PushPointerMove(center);
      else if (step == "move out") input.PushPointerMove(outside);
      else if (step == "up") input.PushPointerUp(center);
      else if (step == "up out") input.PushPointerUp(outside);
      else ADD_FAILURE() << "unknown step " << step;
      // A frame per step makes the button react to each one separately, so a press and its release
      // give two scales.
      world.Frame();
      char text[16];
      // Rounding to two decimals lets the tables state "0.90" without depending on the exact float
      // value.
      std::snprintf(text, sizeof text, "%.2f", buttonObject->transform()->localScale().x);
      scales.push_back(text);
    }
    return scales;
  }

  // The platform recorder may not exist as long as nothing has been recorded, which counts as no
  // vibrations.
  int vibrations() const { return world.TryGet<engine::PlatformRecorder>() ? world.TryGet<engine::PlatformRecorder>()->Count("TapticImpact") : 0; }
  int sounds() const { return world.TryGet<engine::AudioRecorder>()->Count(kClickClip); }

  engine::World world;
  engine::GameObject* buttonObject = nullptr;
  CustomButton* button = nullptr;
  engine::Vec2 center;
  int clicks = 0;
  // The -1 means that onClick has not run, which differs from a click before any sound, where it
  // would be 0.
  int soundsAtClick = -1;
};

// Rows fill these fields by position, so a field that is moved or inserted changes the meaning of
// all rows below.
struct ScriptCase {
  const char* name;
  const char* script;
  float scale = 1;
  bool needClickScale = true;
  bool needClickUpSound = false;
  bool vibrationOn = true;
  std::vector<std::string> scales;  // after each step
  int vibrations;
  int sounds;
  int clicks;
};

class CustomButtonScript : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(CustomButtonScript, PlaysThroughTheRealInputPath) {
  const ScriptCase& c = GetParam();
  ButtonWorld s(c.scale);
  s.button->NeedClickScale = c.needClickScale;
  s.button->NeedClickUpSound = c.needClickUpSound;
  if (!c.vibrationOn) s.world.prefs().SetInt("is_vibrate_on", 0);

  EXPECT_THAT(s.Play(c.script), ElementsAreArray(c.scales));
  EXPECT_EQ(s.vibrations(), c.vibrations);
  EXPECT_EQ(s.sounds(), c.sounds);
  EXPECT_EQ(s.clicks, c.clicks);
  // Every script ends with a release, inside or outside, so the button must never be left pressed.
  EXPECT_FALSE(s.button->mTouched);
  if (c.clicks > 0) {
    // The sound on release comes after onClick. In the ClickUpSound row there are 2 sounds in
    // total but only 1 when the handler runs; in the Tap row both numbers are 1.
    EXPECT_EQ(s.soundsAtClick, c.sounds - (c.needClickUpSound ? 1 : 0)) << "onClick comes after the presses";
  }
  if (c.vibrations > 0) {
    const engine::PlatformCall* last = s.world.Get<engine::PlatformRecorder>().Last("TapticImpact");
    ASSERT_NE(last, nullptr);
    EXPECT_THAT(last->args, ::testing::ElementsAre("Light"));
  }
}

// Re-entering with the pointer held counts as a new press, so down, out, in, up gives 2 vibrations
// and 2 sounds but 1 click. Moving about inside adds nothing, and a release outside gives no
// click. Pressing shrinks to nine tenths of the first-frame scale, for example 2.00 to 1.80.
// Turning off the scaling leaves sound and vibration as they are, and turning off vibration leaves
// the sounds.
INSTANTIATE_TEST_SUITE_P(
    CustomButton, CustomButtonScript,
    ::testing::Values(
        ScriptCase{"Tap", "down, up", 1, true, false, true, {"0.90", "1.00"}, 1, 1, 1},
        ScriptCase{"DragOutBackInAndReleaseOver", "down, move out, move, up", 1, true, false, true,
                   {"0.90", "1.00", "0.90", "1.00"}, 2, 2, 1},
        ScriptCase{"DragOutAndReleaseOutside", "down, move out, up out", 1, true, false, true,
                   {"0.90", "1.00", "1.00"}, 1, 1, 0},
        ScriptCase{"MovingInsideDoesNotPressAgain", "down, move, move, up", 1, true, false, true,
                   {"0.90", "0.90", "0.90", "1.00"}, 1, 1, 1},
        ScriptCase{"NoClickScaleNeverScales", "down, move out, move, up", 1, false, false, true,
                   {"1.00", "1.00", "1.00", "1.00"}, 2, 2, 1},
        ScriptCase{"ShrinksFromTheScaleAtTheFirstFrame", "down, move out, move, up out", 2, true, false, true,
                   {"1.80", "2.00", "1.80", "2.00"}, 2, 2, 0},
        ScriptCase{"ClickUpSound", "down, up", 1, true, true, true, {"0.90", "1.00"}, 1, 2, 1},
        ScriptCase{"VibrationSwitchedOff", "down, move out, move, up", 1, true, false, false,
                   {"0.90", "1.00", "0.90", "1.00"}, 0, 2, 1}),
    [](const ::testing::TestParamInfo<ScriptCase>& param) { return std::string(param.param.name); });

TEST(CustomButton, SwitchingOnAgainReleases) {
  ButtonWorld s;
  s.world.Get<engine::Input>().PushPointerDown(s.center);
  s.world.Frame();
  ASSERT_TRUE(s.button->mTouched);
  // No pointer release is sent: switching the object off and on must by itself clear the press and
  // restore the scale, without waiting for a frame.
  s.buttonObject->SetActive(false);
  s.buttonObject->SetActive(true);
  EXPECT_FALSE(s.button->mTouched);
  EXPECT_EQ(s.buttonObject->transform()->localScale().x, 1.0f);
}

TEST(CustomButton, ADragStartingOnTheButtonStaysWithIt) {
  // The button takes the drag events, so a scroll view it sits in never hears of the drag.
  ButtonWorld s;
  // This stands in for a scroll view: it handles drags and counts those that reach it.
  struct Behind : engine::Component, engine::IDragHandler {
    int drags = 0;
    void OnDrag(engine::PointerEventData&) override { ++drags; }
  };
  engine::GameObject* canvas = s.world.Find("Canvas");
  engine::GameObject* back = s.world.CreateGameObject<engine::RectTransform>("Behind", canvas->transform());
  static_cast<engine::RectTransform*>(back->transform())->sizeDelta = {720, 1280};
  back->AddComponent<engine::Image>();
  Behind* behind = back->AddComponent<Behind>();
  // The parent is as large as the canvas, and false keeps the button's local values, so the button
  // stays in the middle and s.center still hits it. As a parent with a drag handler, Behind would
  // receive the drag if the button did not take it.
  s.buttonObject->transform()->SetParent(back->transform(), false);
  s.world.Frame();
  s.Play("down, move out, up out");
  EXPECT_EQ(behind->drags, 0);
}

}  // namespace
