// The level backdrop: preset 0 at the first frame, fades to a preset over physics steps,
// the picture by number or at random, indexes out of range and the F7 key.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/effects/gradient_image.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/crypto_random.hpp"
#include "engine/platform/log.hpp"
#include "engine/testing/driver.hpp"
#include "engine/world/renderer.hpp"

namespace {

// The fixture puts a GradientImage with five grey presets on a renderer and runs frames that each
// hold one physics step. Tests call SetColor and read the outcome in two places: the renderer's
// property block for the fade, and the active children for the picture. The index and the picture
// change during the call, while the block's values take four steps to arrive. Most tests therefore
// step once first, so that the opening preset 0 is in place before they ask for another.
constexpr float kStep = 0.25f;  // a physics step that adds up exactly

engine::Gradient Preset(float shade, float start, float middle, float end) {
  // All three keys share one shade, so the top, middle and bottom colours of a preset are equal
  // and one channel is enough to follow a fade.
  const engine::Color c{shade, shade, shade, 1};
  return engine::Gradient({{c, start}, {c, middle}, {c, end}}, {});
}

class BackdropTest : public ::testing::Test {
 protected:
  BackdropTest() : log_(d_.world().log()) {
    d_.world().SetFixedDeltaTime(kStep);
    bg_ = d_.world().CreateGameObject("BG");
    renderer_ = bg_->AddComponent<engine::Renderer>();
    backdrop_ = bg_->AddComponent<GradientImage>();
    // Preset 0 black on 0 / 0.5 / 1; preset k grey k/4 on 0.2 / 0.6 / 0.8.
    backdrop_->GradientArray.push_back(Preset(0, 0, 0.5f, 1));
    // This makes five presets with 4 as the last valid index, so the out-of-range cases 5 and 7
    // lie above and -1 and -3 below.
    for (int k = 1; k < 5; ++k) backdrop_->GradientArray.push_back(Preset(k * 0.25f, 0.2f, 0.6f, 0.8f));
  }

  void AddPictures(std::vector<std::string> names) {
    // Created switched off, so a picture found active later was switched on by the backdrop.
    for (const std::string& name : names) d_.world().CreateGameObject(name, bg_->transform())->SetActive(false);
  }
  // One frame holding exactly one physics step.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) d_.world().Frame(kStep);
  }
  const engine::MaterialPropertyBlock& Drawn() const { return renderer_->propertyBlock(); }
  // The names of the pictures shown.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    // Looks at direct children only; a picture nested deeper is not listed and has to be checked
    // on its own object.
    for (engine::Transform* child : bg_->transform()->children())
      if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
    return out;
  }

  engine::testing::Driver d_;
  // Declared after d_, whose log it captures: members are built in this order and destroyed in
  // reverse, so the driver outlives the capture.
  engine::LogCapture log_;
  engine::GameObject* bg_ = nullptr;
  engine::Renderer* renderer_ = nullptr;
  GradientImage* backdrop_ = nullptr;
};

TEST_F(BackdropTest, TheFirstFrameShowsPresetZero) {
  // The index starts at 1, so the 0 after the step shows that the first frame really set it.
  EXPECT_EQ(backdrop_->ColorIndex, 1);
  Step();
  EXPECT_EQ(backdrop_->ColorIndex, 0);
  EXPECT_EQ(log_.Count("curentColorIndex0"), 1);
  EXPECT_EQ(Drawn().GetColor("_ColorBot"), (engine::Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(Drawn().GetFloat("_Start"), 0);
  EXPECT_FLOAT_EQ(Drawn().GetFloat("_Middle"), 0.5f);
  EXPECT_FLOAT_EQ(Drawn().GetFloat("_End"), 1);
}

TEST_F(BackdropTest, AFadeMovesEveryValueAlongTheElapsedTimeAndLandsOnThePreset) {
  Step();
  backdrop_->SetColor(4, false);  // grey 1.0 on 0.2 / 0.6 / 0.8
  EXPECT_EQ(backdrop_->ColorIndex, 4) << "taken at once";
  EXPECT_EQ(log_.Count("curentColorIndex4"), 1);
  // The first physics step reads the start and takes the first step of t.
  const struct {
    int steps;
    float t;
  } cases[] = {{1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1}, {7, 1}};
  int done = 0;
  for (const auto& c : cases) {
    // The cases give total steps, so only the difference is run: 1, 1, 1, 1 and then 3 to show
    // that the values stay put after arriving.
    Step(c.steps - done);
    done = c.steps;
    for (const char* color : {"_ColorTop", "_ColorMid", "_ColorBot"})
      EXPECT_FLOAT_EQ(Drawn().GetColor(color).r, c.t) << color << " after " << c.steps;
    // The three positions go from 0, 0.5 and 1 to 0.2, 0.6 and 0.8; at t = 0.5 that gives 0.1,
    // 0.55 and 0.9.
    EXPECT_FLOAT_EQ(Drawn().GetFloat("_Start"), 0.2f * c.t) << c.steps;
    EXPECT_FLOAT_EQ(Drawn().GetFloat("_Middle"), 0.5f + 0.1f * c.t) << c.steps;
    EXPECT_FLOAT_EQ(Drawn().GetFloat("_End"), 1 - 0.2f * c.t) << c.steps;
    EXPECT_FLOAT_EQ(renderer_->tint().r, c.t) << "the middle colour tints the backdrop";
  }
  EXPECT_EQ(Drawn().GetColor("_ColorMid"), (engine::Color{1, 1, 1, 1})) << "exactly the preset at the end";
  // Compared exactly, so the fade must end on the preset's own value without a rounding remainder.
  EXPECT_EQ(Drawn().GetFloat("_End"), 0.8f);
}

TEST_F(BackdropTest, ANewFadeTakesOverFromWhereTheLastOneStood) {
  Step();
  backdrop_->SetColor(4, false);
  Step(3);  // three quarters of the way to grey 1.0
  backdrop_->SetColor(2, false);  // grey 0.5
  Step(1);
  // Three steps bring the grey to 0.75, and a quarter of the way from there to 0.5 is 0.75 -
  // 0.0625 = 0.6875.
  EXPECT_FLOAT_EQ(Drawn().GetColor("_ColorTop").r, 0.6875f) << "the start is read where the first fade stood";
  Step(3);
  EXPECT_FLOAT_EQ(Drawn().GetColor("_ColorTop").r, 0.5f);
  // Long enough for the first fade to have reached 1.0 if it were still running beside the second.
  Step(4);
  EXPECT_FLOAT_EQ(Drawn().GetColor("_ColorTop").r, 0.5f) << "the first fade no longer pulls";
  EXPECT_EQ(backdrop_->ColorIndex, 2);
}

TEST_F(BackdropTest, AnIndexOutsideThePresetsFadesToPresetZeroAndItsPicture) {
  const struct {
    int colorNo;
    bool hasPictureZero;
    std::vector<std::string> shown;
  } cases[] = {
      {7, true, {"0"}},
      {7, false, {}},
      {5, false, {}},
      {-3, true, {"0"}},  // below the presets: the first one, not a crash
      {-1, false, {}},
  };
  for (const auto& c : cases) {
    engine::testing::Driver d;  // a backdrop of its own for each case
    engine::GameObject* bg = d.world().CreateGameObject("BG");
    d.world().SetFixedDeltaTime(kStep);
    auto* renderer = bg->AddComponent<engine::Renderer>();
    auto* backdrop = bg->AddComponent<GradientImage>();
    backdrop->GradientArray = backdrop_->GradientArray;
    for (const char* name : {"1", "2", "3"}) d.world().CreateGameObject(name, bg->transform())->SetActive(false);
    if (c.hasPictureZero) d.world().CreateGameObject("0", bg->transform())->SetActive(false);
    d.world().Frame(kStep);
    // Going to preset 3 first makes the fall back to 0 visible: the grey has to drop from 0.75 and
    // picture 3 has to disappear.
    backdrop->SetColor(3, false);
    // Six steps, two more than a fade needs.
    for (int i = 0; i < 6; ++i) d.world().Frame(kStep);
    ASSERT_FLOAT_EQ(renderer->propertyBlock().GetColor("_ColorTop").r, 0.75f);

    backdrop->SetColor(c.colorNo, false);
    for (int i = 0; i < 6; ++i) d.world().Frame(kStep);
    EXPECT_EQ(backdrop->ColorIndex, 0) << c.colorNo;
    EXPECT_FLOAT_EQ(renderer->propertyBlock().GetColor("_ColorTop").r, 0) << c.colorNo;
    std::vector<std::string> shown;
    for (engine::Transform* child : bg->transform()->children())
      if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject()->name());
    // Without a picture 0 nothing is shown at all, since picture 3 is hidden even though no other
    // takes its place.
    EXPECT_EQ(shown, c.shown) << c.colorNo << (c.hasPictureZero ? " with" : " without") << " a picture 0";
  }
}

TEST_F(BackdropTest, ThePictureByNumberReplacesTheOneShownAndAMissingOneKeepsTheIndex) {
  AddPictures({"1", "2", "3"});
  Step();
  backdrop_->SetColor(2, false);
  EXPECT_EQ(Shown(), std::vector<std::string>{"2"});
  EXPECT_EQ(backdrop_->bgImgIndex, 2);
  backdrop_->SetColor(3, false);
  EXPECT_EQ(Shown(), std::vector<std::string>{"3"}) << "the last one hidden (it has no animator)";
  backdrop_->SetColor(4, false);
  EXPECT_TRUE(Shown().empty()) << "no picture 4: none shown";
  // The number is stored only when a picture is found, so it still names picture 3 although that
  // one is now hidden.
  EXPECT_EQ(backdrop_->bgImgIndex, 3);
}

TEST_F(BackdropTest, APictureWithAnAnimatorLeavesByItsOutAnimation) {
  AddPictures({"1", "2"});
  engine::GameObject* first = bg_->transform()->Find("1")->gameObject();
  auto* animator = first->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::FromJson(
      "bg", nlohmann::json::parse(R"({"clips": [{"name": "in", "length": 1}, {"name": "out", "length": 1}],
                                      "states": [{"name": "bgIn", "clip": "in"}, {"name": "bgOut", "clip": "out"}],
                                      "defaultState": "bgIn"})"),
      d_.world().log()));
  Step();
  backdrop_->SetColor(1, false);
  backdrop_->SetColor(2, false);
  EXPECT_TRUE(first->activeSelf()) << "its animation takes it away, not a switch";
  EXPECT_TRUE(d_.animator().HasEntered("1", "bgOut"));
  // The current picture is already the new one while the old is still active and playing its way
  // out.
  EXPECT_EQ(backdrop_->currentImgBgGo.get(), bg_->transform()->Find("2")->gameObject());
}

TEST_F(BackdropTest, APictureDeeperDownIsFoundWhenNoChildHasTheName) {
  // The holder has another name, so a search among the direct children alone would find nothing.
  engine::GameObject* holder = d_.world().CreateGameObject("pictures", bg_->transform());
  engine::GameObject* deep = d_.world().CreateGameObject("2", holder->transform());
  deep->SetActive(false);
  Step();
  backdrop_->SetColor(2, false);
  EXPECT_TRUE(deep->activeSelf());
}

TEST_F(BackdropTest, RandomPicturesNeverRepeatTheLastOne) {
  AddPictures({"1", "2", "3", "4", "5"});
  Step();
  auto& crypto = *d_.world().services().scriptedCryptoRandom();
  std::string last;
  for (std::uint32_t i = 0; i < 40; ++i) {
    // A fresh seed for each draw, among them the same seed twice in a row.
    const std::uint32_t seed = (i / 2) * 2654435761u;
    // The bytes go in lowest first. Halving i as an integer gives each seed twice, 0 for i = 0 and
    // 1, then 2654435761 for 2 and 3, and the unsigned product wraps modulo 2^32 where it grows
    // too large.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(seed >> 8),
                                   static_cast<std::uint8_t>(seed >> 16), static_cast<std::uint8_t>(seed >> 24)};
    // Queued before SetColor, which makes the draw.
    crypto.Push(bytes);
    backdrop_->SetColor(1, true);
    const std::vector<std::string> shown = Shown();
    // Has to stop the test on an empty list, because front() below would then be undefined.
    ASSERT_EQ(shown.size(), 1u) << "one picture at a time";
    EXPECT_NE(shown.front(), last) << "change " << i;
    // The stored number and the name of the visible picture must stay in step, since the number is
    // what tells the last picture apart at the next draw.
    EXPECT_EQ(std::to_string(backdrop_->bgImgIndex), shown.front());
    EXPECT_TRUE(log_.Contains("bgImgIndex" + shown.front()));
    last = shown.front();
  }
}

TEST_F(BackdropTest, F7StepsToTheNextPresetWrappingToTheFirst) {
  AddPictures({"1", "2", "3", "4", "5"});
  Step();
  backdrop_->SetColor(3, false);
  // From 3 the first press reaches 4, the last preset; the second would be 5 and wraps to 0.
  d_.PressKey(engine::KeyCode::F7);
  EXPECT_EQ(backdrop_->ColorIndex, 4);
  d_.PressKey(engine::KeyCode::F7);
  EXPECT_EQ(backdrop_->ColorIndex, 0) << "past the last preset";
  EXPECT_EQ(Shown().size(), 1u) << "a picture at random";
}

}  // namespace
