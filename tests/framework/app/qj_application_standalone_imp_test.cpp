// The desktop bridge: what it records and logs, and its outcomes, simulated and scripted.
#include "framework/app/qj_application_standalone_imp.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/scene/instantiate.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template_library.hpp"
#include "framework/app/standalone_script.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Exercises the desktop bridge behind the application's platform functions. Calls leave a trace in
// the platform recorder, in the log or in both, and outcomes come from StandaloneScript where a
// test has scripted them, otherwise from the bridge's own simulation. The callbacks tested here
// run before the call that took them returns, so results are checked without running a frame. The
// last test reloads a scene with F5 and does run frames.
class StandaloneTest : public ::testing::Test {
 protected:
  // Recorder and log are both emptied after the start, because several tests compare the complete
  // list of calls or expect an empty log.
  StandaloneTest() : app_(a_.StartWithoutScene()) {
    recorder().Clear();
    a_.log.Clear();
  }

  engine::World& world() { return a_.world(); }
  engine::PlatformRecorder& recorder() { return a_.driver.platform(); }
  StandaloneScript& script() { return world().Get<StandaloneScript>(); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& c : recorder().calls()) names.push_back(c.name);
    return names;
  }

  app_test::AppWorld a_;
  GameApplication* app_;
};

TEST_F(StandaloneTest, AvailabilityIsACoinTossOfTheEngineRandom) {
  // Range(0, 2) maps a scripted v to floor(2v): 0 is "available", 1 is not.
  world().random().Script({0.0f, 0.9f, 0.2f, 0.7f});
  EXPECT_TRUE(app_->IsIncentivizedAdAvailable());
  EXPECT_FALSE(app_->IsIncentivizedAdAvailableForTag("shop"));
  EXPECT_TRUE(app_->IsInterstitialAdAvailable());
  EXPECT_FALSE(app_->IsStaticInterstitialAdAvailable());
  EXPECT_THAT(Names(), ElementsAre("IsIncentivizedAdAvailable", "IsIncentivizedAdAvailableForTag",
                                   "IsInterstitialAdAvailable", "IsStaticInterstitialAdAvailable"));
  EXPECT_THAT(recorder().calls()[1].args, ElementsAre("shop"));

  // Unscripted, each call draws anew: over many tosses both answers come up.
  int yes = 0;
  // With even odds about 100 of 200 are expected, with a standard deviation near 7. The limits 60
  // and 140 lie more than five deviations out, so chance will practically not fail this.
  for (int i = 0; i < 200; ++i) yes += app_->IsIncentivizedAdAvailable() ? 1 : 0;
  EXPECT_GT(yes, 60);
  EXPECT_LT(yes, 140);
}

TEST_F(StandaloneTest, ScriptedAvailabilityComesBeforeTheCoinToss) {
  // Values in next are used up first, one per call; after that always answers. The four calls
  // below thus give false and true from next, then false twice from always.
  script().incentivizedAvailable.next = {false, true};
  script().incentivizedAvailable.always = false;
  world().random().Script({0.0f, 0.0f, 0.0f});  // would say "available" every time
  EXPECT_FALSE(app_->IsIncentivizedAdAvailable());
  EXPECT_TRUE(app_->IsIncentivizedAdAvailable());
  EXPECT_FALSE(app_->IsIncentivizedAdAvailable());
  EXPECT_FALSE(app_->IsIncentivizedAdAvailable());
  EXPECT_EQ(world().random().scripted(), 3u) << "no toss was drawn";
}

TEST_F(StandaloneTest, ARewardedVideoPaysOutInsideTheCall) {
  struct Case {
    std::optional<bool> scripted;
    bool rewarded;
  };
  // Without a script the simulated video pays the reward; a scripted value replaces that outcome.
  for (const Case c : {Case{std::nullopt, true}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.scripted ? (*c.scripted ? "scripted true" : "scripted false") : "simulated");
    recorder().Clear();
    a_.log.Clear();
    // A single value, consumed by the one call below, so nothing carries over to the next case or
    // to the tagged call after the loop.
    if (c.scripted) script().incentivizedCompleted.next = {*c.scripted};
    std::vector<bool> answers;
    app_->ShowIncentivizedAd([&](bool rewarded) { answers.push_back(rewarded); });
    EXPECT_THAT(answers, ElementsAre(c.rewarded)) << "called once, before the call returned";
    EXPECT_EQ(a_.log.Count("ShowIncentivizedAd"), 1);
    EXPECT_THAT(Names(), ElementsAre("ShowIncentivizedAd"));
  }
  std::vector<bool> tagged;
  app_->ShowIncentivizedAdForTag("revive", [&](bool r) { tagged.push_back(r); }, 5.0f);
  EXPECT_THAT(tagged, ElementsAre(true));
  // The recorder keeps arguments as text, and 5.0f is written as "5" without decimals.
  EXPECT_THAT(recorder().Last("ShowIncentivizedAdForTag")->args, ElementsAre("revive", "5"));
}

TEST_F(StandaloneTest, APurchaseIsAnsweredAtOnce) {
  struct Answer {
    bool success;
    std::string productId, receipt;
  };
  // The first round runs the simulation, which succeeds; the second scripts a refusal. Both must
  // answer exactly once.
  for (const std::optional<bool> scripted : {std::optional<bool>{}, std::optional<bool>{false}}) {
    recorder().Clear();
    a_.log.Clear();
    if (scripted) script().purchaseSucceeds.next = {*scripted};
    std::vector<Answer> answers;
    app_->IapBuy("diamond_60", [&](bool ok, std::string id, std::string receipt) {
      answers.push_back({ok, std::move(id), std::move(receipt)});
    });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].success, scripted.value_or(true));
    // The id handed back is the one passed to IapBuy, also when the purchase fails. It does not
    // come from LastIapProductIdentifier, which must still be unset afterwards.
    EXPECT_EQ(answers[0].productId, "diamond_60");
    EXPECT_EQ(answers[0].receipt, "");
    EXPECT_FALSE(app_->LastIapProductIdentifier.has_value()) << "left alone";
    EXPECT_TRUE(a_.log.lines().empty()) << "nothing is logged";
    EXPECT_THAT(recorder().Last("IapBuy")->args, ElementsAre("diamond_60"));
  }
  EXPECT_FALSE(app_->IapCanBuy());
  int restores = 0;
  // The callback gets no list at all, which is not the same as an empty one, and the counter makes
  // sure that it ran.
  app_->IapRestore([&](std::optional<std::vector<std::string>> list) {
    ++restores;
    EXPECT_FALSE(list.has_value());
  });
  EXPECT_EQ(restores, 1);
}

TEST_F(StandaloneTest, InterstitialsShowOnlyWhenAvailableButAlwaysCallTheirCallback) {
  for (bool available : {true, false}) {
    SCOPED_TRACE(available);
    a_.log.Clear();
    recorder().Clear();
    // Two values, because each of the two calls below asks for the availability once.
    script().interstitialAvailable.next = {available, available};
    app_->ShowInterstitialAd();
    app_->ShowInterstitialAdForTag("pause");
    // Count compares whole lines: the tagged line, which starts with the same words, does not add
    // to this number.
    EXPECT_EQ(a_.log.Count("ShowInterstitialAd"), available ? 1 : 0);
    EXPECT_EQ(a_.log.Count("ShowInterstitialAd:pause"), available ? 1 : 0);
    EXPECT_EQ(recorder().Count("ShowInterstitialAd"), available ? 1 : 0);
    // One, not two: the tagged call's availability check is not recorded under this name.
    EXPECT_EQ(recorder().Count("IsInterstitialAdAvailable"), 1);
  }
  int calls = 0;
  // With nothing available the callbacks must still run, or a game waiting for the ad to end would
  // hang.
  script().interstitialAvailable.always = false;
  app_->ShowInterstitialAd([&] { ++calls; });
  app_->ShowStaticInterstitialAdForTag("x", [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  // The static ad logs its line even though interstitialAvailable says no.
  EXPECT_EQ(a_.log.Count("ShowStaticInterstitialAd:x"), 1);
}

TEST_F(StandaloneTest, AnalyticsAreLoggedAsKeyValuePairsAndRecordedAsTheBridgesText) {
  app_->AnalyticsCustom("GameLaunch");
  EXPECT_EQ(a_.log.Count("通用统计:GameLaunch"), 1);
  EXPECT_THAT(recorder().Last("AnalyticsCustom")->args, ElementsAre("GameLaunch"));

  app_->ForwardAnalyticsCustom("PassLevel", {{"level", 3}, {"first", true}});
  // The log writes "key:value " with a space after each pair, the last included, while the
  // recorder holds the comma-joined text handed to the bridge.
  EXPECT_EQ(a_.log.Count("通用统计:PassLevel : level:3 first:True "), 1);
  EXPECT_THAT(recorder().Last("AnalyticsCustom")->args, ElementsAre("PassLevel", "level,3,first,True"));

  app_->ForwardAnalyticsCustom("regNotifyResult", "result", true);
  EXPECT_THAT(recorder().Last("AnalyticsCustom")->args, ElementsAre("regNotifyResult", "result,True"));

  app_->ForwardAnalyticsCustom("Empty", AnalyticsParameters{});
  EXPECT_THAT(recorder().Last("AnalyticsCustom")->args, ElementsAre("Empty", "")) << "an empty list is not none";

  app_->AnalyticsCustom("Shop", "action", std::string("buy"));
  EXPECT_EQ(a_.log.Count("通用统计:Shop key:action value:buy"), 1);
  app_->AnalyticsCustomSingleParam("One", 2.5f);
  // The log names just the event; the value 2.5 is found in the recorded arguments alone.
  EXPECT_EQ(a_.log.Count("通用统计:One"), 1);
  EXPECT_THAT(recorder().Last("AnalyticsCustomSingleParam")->args, ElementsAre("One", "2.5"));
}

TEST(AnalyticsParameterText, JoinsKeysAndValuesWithCommas) {
  EXPECT_EQ(AnalyticsParameterText({{"type", "Shop"}, {"action", "ok"}}), "type,Shop,action,ok");
  EXPECT_EQ(AnalyticsParameterText({}), "");
  EXPECT_EQ(AnalyticsParameterText({{"result", true}}), "result,True");
  // A value that is not set becomes an empty text between two commas, so keys and values keep
  // their places. The float 0.1f is written as "0.1", not with the digits of its binary value.
  EXPECT_EQ(AnalyticsParameterText({{"a", std::monostate{}}, {"b", 0.1f}, {"c", -7}, {"d", false}}),
            "a,,b,0.1,c,-7,d,False");
  // 2 to the power of 40 does not fit in 32 bits, so this fails if the value is narrowed on the
  // way.
  EXPECT_EQ(AnalyticsValueText(std::int64_t{1} << 40), "1099511627776");
}

TEST_F(StandaloneTest, TheLogLinesOfTheOtherOperations) {
  app_->AddLocalNotification("回来领体力", 86400.0f);
  // The wait is logged in hours, 86400 / 3600 = 24. The double space belongs to the line.
  EXPECT_EQ(a_.log.Count("AddLocalNotification:回来领体力  wait:24h"), 1);
  app_->SendEmail("s", "r@x", "b");
  EXPECT_EQ(a_.log.Count("SendEmail: subject:s  recipients:r@x emailBody:b"), 1);
  app_->Share("t", "/tmp/p.png");
  EXPECT_EQ(a_.log.Count("t -  /tmp/p.png"), 1);
  app_->InitTessoryAdConfigWithGameAccountId("acc", true, 1, [] { ADD_FAILURE() << "never called here"; });
  EXPECT_EQ(a_.log.Count("InitTessoryAdConfigWithGameAccountId:  gameAccountId:acc  completeTask:True  isPaid:1 "), 1);
  app_->ShowBanner(true);
  // The caller passes just the flag; the text "banner" is supplied on the way to the recorder.
  EXPECT_THAT(recorder().Last("ShowBanner")->args, ElementsAre("True", "banner"));
  app_->QuitApp();
  EXPECT_EQ(a_.log.Count("QuitApp"), 1);
  EXPECT_FALSE(world().quitRequested()) << "the application keeps running";
  app_->KochavaCustomEvent("k", "a", "b");
  EXPECT_EQ(a_.log.Count("KochavaCustomEvent:k"), 1);
}

TEST_F(StandaloneTest, SharesAndLoginsAnswerAtOnce) {
  std::vector<std::string> results;
  // Takes the text first and the hashtag second, whereas FBShareImage takes the hashtag first. The
  // log line starts with the hashtag in both.
  app_->FBShareText("t", "h", [&](std::string r) { results.push_back(r); });
  EXPECT_EQ(a_.log.Count("FBShareText: h -  t"), 1) << "the hashtag first";
  app_->FBShareImage("h", "/tmp/i.png", [&](std::string r) { results.push_back(r); });
  EXPECT_EQ(a_.log.Count("FBShareImage: h -  /tmp/i.png"), 1);
  EXPECT_THAT(results, ElementsAre("1", "1"));

  // The optional tells a callback that did not run from one that reported a failed login, which is
  // the answer expected here.
  std::optional<std::pair<bool, std::string>> login;
  app_->FacebookLogin([&](bool ok, std::string id) { login = {ok, id}; });
  ASSERT_TRUE(login);
  EXPECT_FALSE(login->first);
  EXPECT_EQ(login->second, "none");
  EXPECT_EQ(app_->channel(), QJApplication::Channel::android_googleplay);
  EXPECT_STREQ(QJApplication::ChannelName(app_->channel().value()), "android_googleplay");
  EXPECT_EQ(app_->udid(), "udid");
  EXPECT_FALSE(app_->FacebookHasAuthorized());
  EXPECT_TRUE(app_->GetTessoryAdConfigWithPlacementID("p").empty());
  EXPECT_FALSE(app_->CanRateInGame());
  EXPECT_FALSE(app_->ShowLeaderboard());

  // Drops the calls recorded so far, so the empty list speaks about Login alone.
  recorder().Clear();
  app_->Login();
  EXPECT_THAT(Names(), IsEmpty()) << "the game never asks the platform to log in";
}

TEST_F(StandaloneTest, VibrationIsRecordedOnlyWhileItIsOn) {
  app_->TapticImpact(TapticImpactType::Heavy);
  // Recorded although this test has stored no preference yet, so here a missing key counts as on.
  // After 0 is stored, the second impact leaves the count at 1.
  EXPECT_THAT(recorder().Last("TapticImpact")->args, ElementsAre("Heavy"));
  world().prefs().SetInt("is_vibrate_on", 0);
  app_->TapticImpact(TapticImpactType::Light);
  EXPECT_EQ(recorder().Count("TapticImpact"), 1);
}

TEST(StandaloneF5, ReloadsTheActiveSceneAndTheApplicationSurvives) {
  app_test::AppWorld a;
  using nlohmann::json;
  // The scene name "Test" is looked up as "Scenes/Test", and the loader has to be in place before
  // LoadScene asks for it. The text is parsed again on each request, so a reload can build a new
  // Marker.
  a.world().Get<engine::TemplateLibrary>().SetLoader([](std::string_view path) -> std::optional<json> {
    if (path == "Scenes/Test") return json::parse(R"({"name": "Test", "roots": [{"name": "Marker"}]})");
    return std::nullopt;
  });
  GameApplication* app = a.StartWithoutScene();
  ASSERT_TRUE(a.world().Get<engine::SceneManager>().LoadScene("Test"));
  a.driver.Frames(1);
  // A handle turns false once its object is destroyed. Comparing plain pointers would prove
  // little, as a new object may get the old address.
  engine::Handle<engine::GameObject> before(a.world().Find("Marker"));
  ASSERT_TRUE(before);

  a.driver.Frames(3);
  EXPECT_TRUE(before) << "nothing reloads without the key";
  // Another function key must not trigger the reload.
  a.driver.PressKey(engine::KeyCode::F6);
  EXPECT_TRUE(before);

  // No extra frame is run afterwards: by the time PressKey returns, the old Marker is gone and a
  // new one is in its place.
  a.driver.PressKey(engine::KeyCode::F5);
  EXPECT_FALSE(before) << "the scene's objects were replaced";
  EXPECT_NE(a.world().Find("Marker"), nullptr);
  EXPECT_EQ(a.world().activeSceneName(), "Test");
  EXPECT_TRUE(app->alive());
  // The reload goes through the same scene switch as other loads, so the application must come out
  // as the same object and the only one of its type.
  EXPECT_EQ(GameApplication::Instance(), app);
  EXPECT_EQ(a.world().FindObjectsOfType<GameApplication>().size(), 1u);
}

}  // namespace
