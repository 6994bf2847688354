/*
 * Runs whole scripts against a live screen and checks the outcome: no value when the script held,
 * otherwise the line, the step and what was seen instead. The ScriptRun fixture owns a Driver for
 * the world and a RecordingStage, through which the runner advances frames and saves pictures. Its
 * Run helper parses the text and hands the result to a new ScriptRunner. World, clock, prefs and
 * recorded events carry over between Run calls within one test, so loops clear what they compare.
 */
#include "engine/testing/script_runner.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/instantiate.hpp"
#include "engine/testing/driver.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine::testing {
namespace {

// A screen of 720 x 1280: a button at the top-left quarter, one under a cover, a hidden one,
// a label and a button that hides itself when pressed.
const char* kScreen = R"({
  "name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "referenceResolution": [720, 1280]}],
  "children": [
    {"name": "Play", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                             "anchoredPosition": [100, -100], "sizeDelta": [200, 100]},
     "components": [{"type": "Image", "color": "#33aa33"}]},
    {"name": "Shop", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [200, 80]},
     "components": [{"type": "Image"}]},
    {"name": "Cover", "rect": {"anchoredPosition": [0, -300], "sizeDelta": [400, 200]},
     "components": [{"type": "Image", "color": "#00000080"}]},
    {"name": "Secret", "active": false, "rect": {"sizeDelta": [200, 80]},
     "components": [{"type": "Image"}]},
    {"name": "Label", "rect": {"anchoredPosition": [0, 300], "sizeDelta": [300, 60]},
     "components": [{"type": "Text", "text": "开始", "raycastTarget": false}]}
  ]})";

// Keeps down, up and click apart, so a test can tell a full press from a partial one, or from none
// at all.
struct Presses : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  std::vector<std::string> seen;
  void OnPointerDown(PointerEventData&) override { seen.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { seen.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { seen.push_back("click"); }
};

// Frames the driver's world; pictures are only noted.
// Hides its object at the third click.
struct HidesAtThirdClick : Component, IPointerClickHandler {
  // Counts the clicks that arrive; the object goes inactive during the third, in the middle of
  // event handling.
  int clicks = 0;
  void OnPointerClick(PointerEventData&) override {
    if (++clicks == 3) gameObject()->SetActive(false);
  }
};

// A stage without a window: Frame advances the world and counts, and SavePicture writes nothing to
// disk. Tests set endAfter to simulate a program that closes and writable to simulate a failing
// disk. It holds the world by reference, so the world must outlive it.
class RecordingStage final : public ScriptStage {
 public:
  explicit RecordingStage(World& world) : world_(world) {}
  bool Frame() override {
    world_.Frame();
    ++frames;
    // False means the program has ended. With endAfter 3 the first two calls return true and the
    // third false.
    return frames < endAfter;
  }
  bool SavePicture(const std::filesystem::path& file) override {
    // The directory is dropped, so pictures/failed.png is kept as failed.png.
    pictures.push_back(file.filename().string());
    return writable;
  }
  double FrameStep() const override { return 1.0 / 60.0; }
  int frames = 0;
  // Large enough that the tests which leave it alone do not reach it.
  int endAfter = 1 << 30;
  bool writable = true;
  std::vector<std::string> pictures;

 private:
  World& world_;
};

class ScriptRun : public ::testing::Test {
 protected:
  ScriptRun() : stage(d.world()) {
    Instantiate(d.world(), nlohmann::json::parse(kScreen));
    play = d.Find("Canvas/Play")->AddComponent<Presses>();
  }

  std::optional<ScriptFailure> Run(const std::string& text) {
    // The runner lives for one call; "pictures" is the directory it puts in front of picture
    // names.
    ScriptRunner runner(d.world(), stage, "pictures");
    return runner.Run(ParseScript(text));
  }

  // Must stay declared before stage: members are built in this order, and stage takes a reference
  // to d's world.
  Driver d;
  RecordingStage stage;
  Presses* play = nullptr;
};

TEST_F(ScriptRun, AFailingStepNamesItsLineAndWhatWasSeen) {
  struct Case {
    const char* script;
    int line;
    const char* seen;
  };
  const Case cases[] = {
      {"wait 0.1\n\ntap Canvas/Secret\nquit\n", 3, "Canvas/Secret is not visible"},
      {"tap Canvas/Nowhere", 1, "no object at Canvas/Nowhere"},
      {"# the cover lies on the shop\ntap Canvas/Shop", 2, "Canvas/Shop is covered by Canvas/Cover"},
      {"hold Canvas/Secret 1", 1, "Canvas/Secret is not visible"},
      {"expect-visible Canvas/Secret", 1, "Canvas/Secret is not visible"},
      {"expect-text Canvas/Label 结束", 1, "Canvas/Label reads \"开始\""},
      {"expect-text Canvas/Play 开始", 1, "Canvas/Play has no text"},
      {"until-visible Canvas/Secret 0.5", 1, "Canvas/Secret is not visible after 0.5 s"},
      {"until-text Canvas/Label 结束 0.25", 1, "Canvas/Label reads \"开始\" after 0.25 s"},
      {"expect-pref gold 10", 1, "the store has no gold"},
      {"wait 1\nexpect-pref name Hero", 2, "the store holds \"Ann\""},
      {"expect-pref level 4", 1, "the store holds \"3\""},
      {"expect-pref speed 0.25", 1, "the store holds \"0.5\""},
      {"wait 1\nwait x", 2, "\"x\" is not a number of seconds"},
  };
  // One value of each stored type; the failure messages show them as text: "Ann", "3" and "0.5".
  d.world().prefs().SetString("name", "Ann");
  d.world().prefs().SetInt("level", 3);
  d.world().prefs().SetFloat("speed", 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Without this the pictures of earlier rows would still be in the list compared below.
    stage.pictures.clear();
    std::optional<ScriptFailure> failure = Run(c.script);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->line, c.line);
    EXPECT_EQ(failure->seen, c.seen);
    EXPECT_EQ(stage.pictures, std::vector<std::string>{"failed.png"});
  }
  EXPECT_TRUE(play->seen.empty()) << "no failing step pressed anything";
}

TEST_F(ScriptRun, TheFailureLineSaysLineStepAndReason) {
  std::optional<ScriptFailure> failure = Run("wait 0\ntap Canvas/Secret");
  ASSERT_TRUE(failure);
  EXPECT_EQ(DescribeFailure(*failure), "line 2: tap Canvas/Secret: Canvas/Secret is not visible");
}

TEST_F(ScriptRun, ABadLineFailsBeforeAnyStepRuns) {
  // The bad key is on the last line, so a runner that parsed as it went would already have tapped
  // Play and waited 60 s.
  std::optional<ScriptFailure> failure = Run("tap Canvas/Play\nwait 60\nkey f99");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 3);
  EXPECT_EQ(failure->step, "key f99");
  EXPECT_EQ(failure->seen, "unknown key \"f99\"");
  EXPECT_TRUE(play->seen.empty());
  EXPECT_EQ(stage.frames, 1) << "one frame, for the picture";
}

TEST_F(ScriptRun, StepsThatHoldRunToTheEndAndQuitStopsTheRest) {
  d.world().prefs().SetInt("level", 3);
  d.world().prefs().SetFloat("speed", 0.5f);
  // "0.50" must match the stored 0.5, so the comparison cannot be one of plain text. The tap after
  // quit names an object that does not exist and would fail the script if it were reached.
  std::optional<ScriptFailure> failure = Run(
      "tap Canvas/Play\n"
      "expect-visible Canvas/Play\n"
      "expect-text Canvas/Label 开始\n"
      "until-text Canvas/Label 开始 1\n"
      "expect-pref level 3\n"
      "expect-pref speed 0.50\n"
      "shot after\n"
      "quit\n"
      "tap Canvas/Nowhere\n");
  // The message is evaluated only if the expectation fails, so the dereference happens only when
  // there is a value.
  EXPECT_FALSE(failure) << DescribeFailure(*failure);
  EXPECT_EQ(play->seen, (std::vector<std::string>{"down", "up", "click"}));
  EXPECT_EQ(stage.pictures, std::vector<std::string>{"after.png"});
}

TEST_F(ScriptRun, CanvasPointsCountFromTheTopLeft) {
  // Play spans x 100..300 and y 100..200 from the top of the 720 x 1280 screen.
  const std::pair<const char*, bool> cases[] = {
      {"tap 200 150", true}, {"tap 110 190", true}, {"tap 200 1130", false}, {"tap 50 150", false},
      {"swipe 200 150 200 150 0.1", true},
  };
  // A tap at y 1130 is the mirror image of 150 (1280 - 150) and would hit Play only if y counted
  // from the bottom. A tap that hits nothing is still a step that held, so Run reports no failure
  // for the misses.
  for (const auto& [step, hits] : cases) {
    SCOPED_TRACE(step);
    play->seen.clear();
    EXPECT_FALSE(Run(step));
    EXPECT_EQ(!play->seen.empty(), hits);
  }
  ScriptRunner runner(d.world(), stage, "pictures");
  // Screen y counts from the bottom: the script's y becomes 1280 - y, and x stays as it is.
  EXPECT_EQ(runner.ToScreen({0, 0}), Vec2(0, 1280));
  EXPECT_EQ(runner.ToScreen({720, 1280}), Vec2(720, 0));
}

TEST_F(ScriptRun, WaitsCountGameTimeAndRealTime) {
  const double start = d.world().time().time;
  EXPECT_FALSE(Run("wait 0.5"));
  EXPECT_NEAR(d.world().time().time - start, 0.5, d.step());
  // At half speed the two clocks differ, so a wait-real that counted game time would take two real
  // seconds and miss the check.
  d.world().SetTimeScale(0.5f);
  const double real = d.world().time().realtimeSinceStartup;
  EXPECT_FALSE(Run("wait-real 1"));
  EXPECT_NEAR(d.world().time().realtimeSinceStartup - real, 1.0, d.step());
  d.world().SetTimeScale(0);
  std::optional<ScriptFailure> stuck = Run("wait 1");
  ASSERT_TRUE(stuck);
  // With the scale at 0 the wait could not end by itself, so it has to fail with a reason instead
  // of running on.
  EXPECT_EQ(stuck->seen, "game time stood still (time scale 0)");
}

TEST_F(ScriptRun, AProgramThatEndsFailsTheStepsLeft) {
  stage.endAfter = 3;
  std::optional<ScriptFailure> failure = Run("wait 0.01\nwait 1\ntap Canvas/Play");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 2);
  EXPECT_EQ(failure->seen, "the program ended during the step");
}

TEST_F(ScriptRun, APictureThatCannotBeWrittenFailsItsStep) {
  // This also makes the picture of the failure itself unwritable; the reason reported is still
  // that of the shot step.
  stage.writable = false;
  std::optional<ScriptFailure> failure = Run("shot first");
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->seen, "could not write pictures/first.png");
}

TEST_F(ScriptRun, AWhileVisibleBlockRepeatsUntilItsWidgetHides) {
  auto* shop = d.Find("Canvas/Shop")->AddComponent<HidesAtThirdClick>();
  // With the cover gone the taps reach Shop. Three passes hide it and end the first block. Secret
  // is hidden from the start, so the second block is skipped whole; its tap on a missing object
  // would otherwise fail the script.
  d.Find("Canvas/Cover")->SetActive(false);
  std::optional<ScriptFailure> failure = Run(
      "while-visible Canvas/Shop 5\n"
      "  tap Canvas/Shop\n"
      "  wait 0.1\n"
      "end\n"
      "while-visible Canvas/Secret 1\n"
      "  tap Canvas/Nowhere\n"
      "end\n"
      "shot after\n");
  EXPECT_FALSE(failure) << DescribeFailure(*failure);
  EXPECT_EQ(shop->clicks, 3);
  EXPECT_EQ(stage.pictures, std::vector<std::string>{"after.png"});
}

TEST_F(ScriptRun, AWidgetThatStaysFailsItsBlockAfterItsSeconds) {
  const double start = d.world().time().time;
  std::optional<ScriptFailure> failure = Run(
      "wait 0.1\n"
      "while-visible Canvas/Label 1\n"
      "  wait 0.3\n"
      "end\n");
  ASSERT_TRUE(failure);
  // The failure belongs to the while-visible line, not to the wait that was running inside the
  // block.
  EXPECT_EQ(failure->line, 2);
  EXPECT_EQ(failure->seen, "Canvas/Label still visible after 1 s");
  // It gave up at the first look past the second: after the fourth wait of the block.
  const double elapsed = d.world().time().time - start;
  // The limit is looked at between passes, not during them. The block's waits end at about 0.3,
  // 0.6, 0.9 and 1.2 s, so the fourth is the first to pass 1 s, and the total is about 1.3 s with
  // the first wait.
  EXPECT_GT(elapsed, 0.1 + 1.0);
  EXPECT_LT(elapsed, 0.1 + 1.0 + 0.3 + 0.1);
  EXPECT_EQ(stage.pictures, std::vector<std::string>{"failed.png"});
}

}  // namespace
}  // namespace engine::testing
