// The tips guard: one pop-up at a time, tips asked for meanwhile dropped, a new one after the
// close; nothing held up while there is no pop-up to open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

// Stands in for the pop-up: it keeps the texts shown, the latest close callback and the latest
// object. The opener holds `this`, so a FakeTips must stay alive and in place for as long as
// ShowTips may call it.
struct FakeTips {
  FakeTips() {
    GameHelperLinks::SetTipsOpener([this](const std::string& text, ED_Void onClosed) -> engine::GameObject* {
      // Returning null tells ShowTips that nothing opened; neither the text nor the callback is
      // kept.
      if (refuse) return nullptr;
      shown.push_back(text);
      close = std::move(onClosed);
      popUp = engine::World::Active()->CreateGameObject("Tips");
      return popUp;
    });
  }
  std::vector<std::string> shown;
  ED_Void close;
  engine::GameObject* popUp = nullptr;
  bool refuse = false;
};

TEST(ShowTips, ShowsOneAtATimeAndDropsTheOthers) {
  engine::World world;
  FakeTips tips;
  GameHelper::ShowTips("first");
  GameHelper::ShowTips("second");
  EXPECT_EQ(tips.shown, std::vector<std::string>{"first"});
  EXPECT_TRUE(GameHelper::state().isInTipUI);

  // Closing frees the guard but does not bring "second" back: a dropped tip is gone, not queued.
  tips.close();
  EXPECT_FALSE(GameHelper::state().isInTipUI);
  GameHelper::ShowTips("third");
  EXPECT_EQ(tips.shown, (std::vector<std::string>{"first", "third"}));
}

// The close callback is never called here, so the end of the object alone has to free the guard.
// Otherwise one lost pop-up would block every later tip.
TEST(ShowTips, APopUpDestroyedWithoutClosingReleasesTheGuard) {
  struct Case {
    const char* name;
    bool immediate;
  };
  for (const Case c : {Case{"destroyed", false}, Case{"destroyed at once", true}}) {
    SCOPED_TRACE(c.name);
    engine::World world;
    FakeTips tips;
    GameHelper::ShowTips("first");
    ASSERT_NE(tips.popUp, nullptr);
    if (c.immediate) {
      world.DestroyImmediate(tips.popUp);
    } else {
      world.Destroy(tips.popUp);
      // Destroy takes effect only with the frame, while DestroyImmediate is done when it returns;
      // hence the frame in this branch alone.
      world.Frame(0.016);
    }
    EXPECT_FALSE(GameHelper::state().isInTipUI);
    GameHelper::ShowTips("second");
    EXPECT_EQ(tips.shown, (std::vector<std::string>{"first", "second"}));
  }
}

TEST(ShowTips, AnOldPopUpGoingAwayLeavesTheNewOnesGuard) {
  engine::World world;
  FakeTips tips;
  GameHelper::ShowTips("first");
  engine::GameObject* first = tips.popUp;
  // Copied, because the opener overwrites `tips.close` as soon as "second" opens.
  ED_Void closeFirst = tips.close;
  closeFirst();  // closed: its object plays out and goes a little later
  GameHelper::ShowTips("second");
  // Both ways of freeing the guard now fire late for the first pop-up, its destruction and then
  // its callback. Neither may free the guard, which by now belongs to "second".
  world.Destroy(first);
  world.Frame(0.016);
  closeFirst();  // a second close of the old one changes nothing either
  EXPECT_TRUE(GameHelper::state().isInTipUI);
  GameHelper::ShowTips("third");
  // That "third" is missing proves the guard was still held.
  EXPECT_EQ(tips.shown, (std::vector<std::string>{"first", "second"}));
}

TEST(ShowTips, APopUpThatCouldNotOpenHoldsNothingUp) {
  engine::World world;
  FakeTips tips;
  tips.refuse = true;
  GameHelper::ShowTips("lost");
  // The guard must not stay set after a failed opening, since no pop-up exists that could ever
  // free it.
  EXPECT_FALSE(GameHelper::state().isInTipUI);
  tips.refuse = false;
  GameHelper::ShowTips("shown");
  EXPECT_EQ(tips.shown, std::vector<std::string>{"shown"});
}

TEST(ShowTips, WithoutAPopUpTheTipIsLoggedAndNothingIsHeldUp) {
  engine::World world;
  engine::LogCapture log(world.log());
  GameHelper::ShowTips("体力不足");
  EXPECT_FALSE(GameHelper::state().isInTipUI);
  EXPECT_TRUE(log.Contains("体力不足"));

  // An opener set later in the same world is used from the next tip on; the logged one is not
  // shown again.
  FakeTips tips;
  GameHelper::ShowTips("now");
  EXPECT_EQ(tips.shown, std::vector<std::string>{"now"});
}

TEST(ShowTips, TheGuardBelongsToItsWorld) {
  {
    // This world ends with its tip still open. The next one must start with a free guard, or
    // "fresh" would be dropped.
    engine::World first;
    FakeTips tips;
    GameHelper::ShowTips("open");
    EXPECT_TRUE(GameHelper::state().isInTipUI);
  }
  engine::World second;
  FakeTips tips;
  GameHelper::ShowTips("fresh");
  EXPECT_EQ(tips.shown, std::vector<std::string>{"fresh"});
}

}  // namespace
