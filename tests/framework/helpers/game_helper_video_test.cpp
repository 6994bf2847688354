// The rewarded-video flow over the desktop bridge with scripted outcomes: the callback only
// after a completed video, the analytics of each outcome in order, and the not-ready report
// sent once for a run of attempts of the same type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "engine/platform/reachability.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/helpers/game_helper.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

using Lines = std::vector<std::string>;

// Compared with the shown tips character by character, so it has to change together with the text
// in the helper.
constexpr const char* kNotReadyTip = "还没有获取到广告，请稍后再试…";

// Runs the flow in a started app and notes three things: the tips shown, the rewards given and,
// through the recorder, the platform calls.
class WatchVideoTest : public ::testing::Test {
 protected:
  WatchVideoTest() {
    app_.StartWithoutScene();
    GameHelperLinks::SetTipsOpener([this](const std::string& text, ED_Void onClosed) -> engine::GameObject* {
      tips_.push_back(text);
      // The close comes before the opener has returned its object, so ShowTips must cope with a
      // tip that is over before it knows the pop-up.
      onClosed();  // closes at once, so every tip shows
      return world().CreateGameObject("Tips");
    });
    // Last in the setup, so that nothing recorded during the start counts in a test.
    recorder().Clear();
  }

  engine::World& world() { return app_.world(); }
  engine::PlatformRecorder& recorder() { return world().Get<engine::PlatformRecorder>(); }
  StandaloneScript& script() { return world().Get<StandaloneScript>(); }

  // The analytics events sent, as "name" or "name|parameter text".
  Lines Events() {
    Lines out;
    // Keeps the order of sending and skips other platform calls, such as the one that shows the
    // video.
    for (const engine::PlatformCall& call : recorder().calls()) {
      if (call.name != "AnalyticsCustom") continue;
      // The parameter text is there only for events sent with parameters, so the size is checked
      // before the second argument is read.
      out.push_back(call.args.size() > 1 ? call.args[0] + "|" + call.args[1] : call.args[0]);
    }
    return out;
  }

  app_test::AppWorld app_;
  Lines tips_;
  int rewards_ = 0;
  ED_Void reward_ = [this] { ++rewards_; };
};

TEST_F(WatchVideoTest, ACompletedVideoRewardsAfterItsEvents) {
  // `next` holds outcomes that are used up one per request, while `always` answers every request.
  script().incentivizedAvailable.next = {true};
  script().incentivizedCompleted.next = {true};
  GameHelper::WatchVideo(reward_, "Reborn");
  EXPECT_EQ(rewards_, 1);
  // The order is part of the check: the two general events go out before the one that carries type
  // and action.
  EXPECT_EQ(Events(), (Lines{"rewardedVideoFinish", "AdImpression", "rewardedVideo|type,Reborn,action,ok"}));
  EXPECT_TRUE(tips_.empty());
}

TEST_F(WatchVideoTest, TheSuccessParametersFollowTypeAndActionInTheirOrder) {
  struct Case {
    const char* type;
    AnalyticsParameters params;
    const char* event;
  };
  // Parameters are joined as name,value pairs after the fixed part, in the order given and not
  // sorted. An empty list adds nothing, not even a comma.
  const Case cases[] = {
      {"ShopBuy",
       {{"ItemType", 2}, {"ItemNumber", 120}},
       "rewardedVideo|type,ShopBuy,action,ok,ItemType,2,ItemNumber,120"},
      {"FirstCharge", {{"CurWatchTimes", 7}}, "rewardedVideo|type,FirstCharge,action,ok,CurWatchTimes,7"},
      {"FreeDraw", {}, "rewardedVideo|type,FreeDraw,action,ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    recorder().Clear();
    // Only the availability is scripted; a video without a scripted ending counts as completed, as
    // the three rewards below confirm.
    script().incentivizedAvailable.next = {true};
    GameHelper::WatchVideo(reward_, c.type, c.params);
    EXPECT_EQ(Events(), (Lines{"rewardedVideoFinish", "AdImpression", c.event}));
  }
  EXPECT_EQ(rewards_, 3);
}

TEST_F(WatchVideoTest, ACancelledVideoReportsAndRewardsNothing) {
  script().incentivizedAvailable.next = {true};
  script().incentivizedCompleted.next = {false};
  GameHelper::WatchVideo(reward_, "StrengthRecovery");
  EXPECT_EQ(rewards_, 0);
  // The video was shown once, yet neither rewardedVideoFinish nor AdImpression is sent: both
  // belong to a completed video.
  EXPECT_EQ(Events(), (Lines{"rewardedVideo|action,fail,reason,cancel"}));
  EXPECT_EQ(recorder().Count("ShowIncentivizedAd"), 1);
}

TEST_F(WatchVideoTest, NotReadyIsReportedOncePerRunOfTheSameTypeAndTippedEveryTime) {
  script().incentivizedAvailable.always = false;
  const std::string notReady = "rewardedVideo|action,fail,reason,notready,network,ReachableViaLocalAreaNetwork";
  GameHelper::WatchVideo(reward_, "Reborn");
  GameHelper::WatchVideo(reward_, "Reborn");
  // Two attempts give one event but two tips: the player gets an answer every time, the analytics
  // only when the type differs from the last failed one.
  EXPECT_EQ(Events(), Lines{notReady});
  EXPECT_EQ(tips_, (Lines{kNotReadyTip, kNotReadyTip}));

  recorder().Clear();
  // Only one type is remembered. FreeDraw replaces Reborn, so the Reborn that follows counts as
  // new and is reported again.
  GameHelper::WatchVideo(reward_, "FreeDraw");
  GameHelper::WatchVideo(reward_, "Reborn");
  EXPECT_EQ(Events(), (Lines{notReady, notReady})) << "another type in between: reported again";
  // Clearing the recorder does not touch `tips_`, so the two tips from before still count.
  EXPECT_EQ(tips_.size(), 4u);
  EXPECT_EQ(rewards_, 0);
  EXPECT_EQ(recorder().Count("ShowIncentivizedAd"), 0);
}

TEST_F(WatchVideoTest, AShownVideoLeavesTheLastNotReadyTypeAlone) {
  // Four attempts: not ready, completed, cancelled, not ready. The endings list has two entries
  // because only the two shown videos use one.
  script().incentivizedAvailable.next = {false, true, true, false};
  script().incentivizedCompleted.next = {true, false};
  GameHelper::WatchVideo(reward_, "EventBadSkip");
  GameHelper::WatchVideo(reward_, "EventBadSkip");
  GameHelper::WatchVideo(reward_, "EventBadSkip");
  recorder().Clear();
  GameHelper::WatchVideo(reward_, "EventBadSkip");
  // The first attempt stored the type, and neither the completed nor the cancelled video cleared
  // it, so the fourth attempt sends nothing.
  EXPECT_TRUE(Events().empty()) << "still the same run of not-ready attempts";
  EXPECT_EQ(GameHelper::state().lastFailVideoType, "EventBadSkip");
}

TEST_F(WatchVideoTest, TheNotReadyReportCarriesTheNetworksReachability) {
  struct Case {
    engine::NetworkReachability reachability;
    const char* type;
    const char* text;
  };
  // Each case has a type of its own; with a shared one, the second and third reports would be held
  // back as repeats.
  const Case cases[] = {
      {engine::NetworkReachability::NotReachable, "A", "NotReachable"},
      {engine::NetworkReachability::ReachableViaCarrierDataNetwork, "B", "ReachableViaCarrierDataNetwork"},
      {engine::NetworkReachability::ReachableViaLocalAreaNetwork, "C", "ReachableViaLocalAreaNetwork"},
  };
  script().incentivizedAvailable.always = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    recorder().Clear();
    // Set before the call, since the report names the network as it is at the time of the attempt.
    world().services().reachability = c.reachability;
    GameHelper::WatchVideo(reward_, c.type);
    EXPECT_EQ(Events(), Lines{std::string("rewardedVideo|action,fail,reason,notready,network,") + c.text});
  }
}

TEST_F(WatchVideoTest, NoCallbackIsFine) {
  script().incentivizedAvailable.next = {true};
  // An empty callback must be skipped, not called, and the three events of a completed video still
  // go out.
  GameHelper::WatchVideo({}, "Reborn");
  EXPECT_EQ(Events().size(), 3u);
}

}  // namespace
