// The arrows over the hero at a fork and the story panel: which arrows show, the pop-in, the
// story's text, and the taps the story panel ignores before it can be closed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "data/config/main_story_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/ui/panel_manager.hpp"
#include "level/face_dir.hpp"
#include "ui/level/move_choose_panel.hpp"
#include "ui/level/story_panel.hpp"

namespace {

class MoveChooseAndStory : public ::testing::Test {
 protected:
  MoveChooseAndStory() {
    RegisterGameComponents(d_.world().Get<engine::ComponentRegistry>());
    canvas_ = d_.world().CreateGameObject("Canvas")->transform();
  }

  // The chooser as the level scene holds it: four arrows below it.
  MoveChoosePanel* MakeChooser() {
    engine::GameObject* panel = d_.world().CreateGameObject("MoveChoosePanel", canvas_);
    // The arrows exist before the component is added, and their order here is the order in which
    // Shown lists them.
    for (const char* name : {"Up", "Down", "Left", "Right"}) d_.world().CreateGameObject(name, panel->transform());
    return panel->AddComponent<MoveChoosePanel>();
  }
  // Lists the active arrows in child order, not in the order they were passed to InitPanel: {Left,
  // Up} comes back as Up, Left.
  static std::vector<std::string> Shown(MoveChoosePanel& panel) {
    std::vector<std::string> shown;
    for (engine::Transform* child : panel.transform()->children())
      if (child->gameObject()->activeSelf()) shown.push_back(child->gameObject()->name());
    return shown;
  }

  engine::testing::Driver d_;
  engine::Transform* canvas_ = nullptr;
};

TEST_F(MoveChooseAndStory, TheChooserShowsExactlyTheArrowsItIsGiven) {
  MoveChoosePanel* chooser = MakeChooser();
  chooser->InitPanel({FaceDir::Left, FaceDir::Up});
  EXPECT_EQ(Shown(*chooser), (std::vector<std::string>{"Up", "Left"}));
  chooser->InitPanel({FaceDir::Down, FaceDir::Right});
  EXPECT_EQ(Shown(*chooser), (std::vector<std::string>{"Down", "Right"})) << "the last choice's arrows are gone";
  // An empty choice is allowed and must clear the arrows left from the choice before.
  chooser->InitPanel({});
  EXPECT_EQ(Shown(*chooser), std::vector<std::string>{});
}

TEST_F(MoveChooseAndStory, TheChooserPopsInOverBigThenSettlesAndHidesAtOnce) {
  MoveChoosePanel* chooser = MakeChooser();
  chooser->Hide();
  EXPECT_FALSE(chooser->IsShown());
  chooser->Show();
  EXPECT_TRUE(chooser->IsShown());
  // Show sets the scale to zero at once, before any frame runs, so the chooser never flashes at
  // full size.
  EXPECT_EQ(chooser->transform()->localScale().x, 0.0f);
  // The pop has two halves of equal length: from zero up to kPopScale, then down to 1. The peak is
  // compared with a tolerance because frames need not land on it exactly; the final scale must be
  // exactly 1.
  d_.Advance(MoveChoosePanel::kPopHalfSeconds);
  EXPECT_NEAR(chooser->transform()->localScale().x, MoveChoosePanel::kPopScale, 0.02f);
  d_.Advance(MoveChoosePanel::kPopHalfSeconds + 0.05f);
  EXPECT_EQ(chooser->transform()->localScale().x, 1.0f);
  // Shown again halfway through a pop: it starts over from nothing.
  chooser->Show();
  d_.Advance(0.1f);
  chooser->Show();
  EXPECT_EQ(chooser->transform()->localScale().x, 0.0f);
  // Hiding in the middle of a pop takes effect without waiting for the pop to end.
  chooser->Hide();
  EXPECT_FALSE(chooser->IsShown());
}

TEST_F(MoveChooseAndStory, TheStoryShowsItsTextAndAnUnknownStoryKeepsTheTemplates) {
  StoryPanel* known = PanelManager::Create<StoryPanel>(StoryPanel::kPath, canvas_);
  ASSERT_NE(known, nullptr);
  // Copied before InitUI replaces it. Both panels come from the same template, so this is also the
  // text the second one starts with.
  const std::string authored = known->transform()->FindDeep("Text")->gameObject()->GetComponent<engine::Text>()->text;
  known->InitUI("102");
  EXPECT_EQ(known->transform()->FindDeep("Text")->gameObject()->GetComponent<engine::Text>()->text,
            MainStoryTemplate::Tem("102")->desc);
  // The first panel is still open, so the texts are looked up from each panel's own transform and
  // not by a path from the canvas.
  StoryPanel* unknown = PanelManager::Create<StoryPanel>(StoryPanel::kPath, canvas_);
  unknown->InitUI("no such story");
  EXPECT_EQ(unknown->transform()->FindDeep("Text")->gameObject()->GetComponent<engine::Text>()->text, authored);
}

// One tap and whether it should close the panel. The same test body runs for both outcomes.
struct TapCase {
  float tapAt;  // seconds after the panel opened
  bool closes;
};

class StoryTaps : public MoveChooseAndStory, public ::testing::WithParamInterface<TapCase> {};

TEST_P(StoryTaps, TapsInTheFirstSecondAndAHalfAreIgnored) {
  int closed = 0;
  StoryPanel* panel = PanelManager::Create<StoryPanel>(StoryPanel::kPath, canvas_,
                                                       [&](StoryPanel* p) { p->onCloseCallback = [&] { ++closed; }; });
  ASSERT_NE(panel, nullptr);
  engine::Handle<StoryPanel> handle(panel);
  d_.Advance(GetParam().tapAt);
  // The button's event is invoked directly, so only the panel's own waiting time decides whether
  // the tap counts.
  panel->GetComponent<CustomButton>()->onClick.Invoke();  // the tap's release on the panel
  EXPECT_EQ(panel->closing(), GetParam().closes);
  if (GetParam().closes) {
    EXPECT_EQ(panel->mAnimator->currentStateName(), "Plot_out");
  }
  // Stops 0.05 s short of the closing time, where the panel exists in both cases; the next step of
  // 0.1 s ends 0.05 s past it.
  d_.Advance(StoryPanel::kCloseSeconds - 0.05f);
  EXPECT_TRUE(handle) << "it stays while its out-animation plays";
  EXPECT_EQ(closed, 0);
  d_.Advance(0.1f);
  // After an ignored tap the panel must still be there with no callback run; after an accepted one
  // it is gone and has called back once.
  EXPECT_EQ(static_cast<bool>(handle), !GetParam().closes);
  EXPECT_EQ(closed, GetParam().closes ? 1 : 0);
}

// One time on each side of the limit of a second and a half.
INSTANTIATE_TEST_SUITE_P(Times, StoryTaps, ::testing::Values(TapCase{1.0f, false}, TapCase{2.0f, true}));

}  // namespace
