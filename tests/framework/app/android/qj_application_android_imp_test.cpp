// The Android bridge over a recording Java side: which static call each operation makes, with
// which derived signature and arguments, and the flows that span the native side's reports.
#include "framework/app/android/qj_application_android_imp.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/framework/app/android/android_app_world.hpp"
#include "tests/framework/utils/fake_texture_host.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using android_test::AndroidApp;
using android_test::AndroidWorld;

// "UBridge.ShowBanner(ZLjava/lang/String;)V true,top": short class name, method, signature, args.
std::vector<std::string> Calls(const engine::testing::RecordingJavaCalls& java) {
  std::vector<std::string> seen;
  for (const auto& call : java.calls()) {
    // A class name without a dot stays whole: rfind then gives npos, and adding 1 wraps it to 0.
    std::string line = call.className.substr(call.className.rfind('.') + 1) + "." + call.method + call.signature;
    // The first argument follows a space and the later ones a comma; a call without arguments ends
    // at its signature, as in "UBridge.HideBanner()V".
    for (std::size_t i = 0; i < call.args.size(); ++i) line += (i == 0 ? " " : ",") + call.args[i];
    seen.push_back(line);
  }
  return seen;
}

class AndroidBridgeTest : public ::testing::Test {
 protected:
  // The application object has already woken when this body runs, so the calls and log lines of
  // the start-up are dropped and a test sees just its own.
  AndroidBridgeTest() {
    w_.java->Clear();
    w_.log.Clear();
  }
  AndroidApp& app() { return *w_.app; }
  // The qualified name is needed because this member hides the free function of the same name.
  std::vector<std::string> Calls() { return ::Calls(*w_.java); }
  float Now() { return w_.world().time().time; }

  AndroidWorld w_;
};

// Runs each operation on the same application object and compares the full list of calls it makes,
// including questions asked before or after the main call.
TEST_F(AndroidBridgeTest, EachOperationIsOneStaticCallWithTheSignatureItsArgumentsGive) {
  struct Case {
    const char* name;
    std::function<void(AndroidApp&)> run;
    std::vector<std::string> calls;
  };
  const std::string s = "Ljava/lang/String;";
  // Where a case lists two calls, their order is part of the expectation: interstitials ask for
  // availability first, while the leaderboard operations ask for support after the call.
  const Case cases[] = {
      {"ShowBanner", [](AndroidApp& a) { a.ShowBanner(true, "top"); }, {"UBridge.ShowBanner(Z" + s + ")V true,top"}},
      {"HideBanner", [](AndroidApp& a) { a.HideBanner(); }, {"UBridge.HideBanner()V"}},
      {"ShowInterstitialAdForTag", [](AndroidApp& a) { a.ShowInterstitialAdForTag("i"); },
       {"UBridge.IsInterstitialAdAvailableForTag(" + s + ")Z i", "UBridge.ShowInterstitialAdForTag(" + s + ")V i"}},
      {"ShowStaticInterstitialAd", [](AndroidApp& a) { a.ShowStaticInterstitialAd(); },
       {"UBridge.IsStaticInterstitialAdAvailableForTag(" + s + ")Z StaticInterstitial",
        "UBridge.ShowStaticInterstitialAdForTag(" + s + ")V StaticInterstitial"}},
      {"IsIncentivizedAdAvailable", [](AndroidApp& a) { a.IsIncentivizedAdAvailable(); },
       {"UBridge.IsIncentivizedAdAvailableForTag(" + s + ")Z "}},
      {"ShowIncentivizedAdForTag", [](AndroidApp& a) { a.ShowIncentivizedAdForTag("shop", nullptr); },
       {"UBridge.ShowIncentivizedAdForTag(" + s + ")V shop"}},
      {"ShowGifAds", [](AndroidApp& a) { a.ShowGifAds(1, -2, 90, 0.5f); }, {"UBridge.ShowGifAds(IIIF)V 1,-2,90,0.5"}},
      {"HideGifAds", [](AndroidApp& a) { a.HideGifAds(); }, {"UBridge.HideGifAds()V"}},
      {"SendEmail", [](AndroidApp& a) { a.SendEmail("sub", "a@b.c", "body"); },
       {"UBridge.SendEmail(" + s + s + s + ")V sub,a@b.c,body"}},
      {"QuitApp", [](AndroidApp& a) { a.QuitApp(); }, {"UBridge.QuitApp()V"}},
      {"RateByUrl", [](AndroidApp& a) { a.RateByUrl(); }, {"UBridge.RateByUrl()V"}},
      {"TapticImpact", [](AndroidApp& a) { a.TapticImpact(TapticImpactType::Heavy); }, {"UBridge.TapticImpact(I)V 2"}},
      {"Share leaves the text out", [](AndroidApp& a) { a.Share(std::string("look"), "/p/shot.png"); },
       {"UBridge.Share(" + s + ")V /p/shot.png"}},
      {"FBShareText", [](AndroidApp& a) { a.FBShareText("text", "#tag", nullptr); },
       {"UBridge.FBShareText(" + s + s + ")V text,#tag"}},
      {"FBShareImage", [](AndroidApp& a) { a.FBShareImage("#tag", std::string("/p/shot.png"), nullptr); },
       {"UBridge.FBShareImage(" + s + s + ")V #tag,/p/shot.png"}},
      {"IapBuy", [](AndroidApp& a) { a.IapBuy("gold_1", nullptr); }, {"UBridge.RequestBuy(" + s + ")V gold_1"}},
      {"IapCanBuy", [](AndroidApp& a) { a.IapCanBuy(); }, {"UBridge.IsIapSupported()Z"}},
      {"AnalyticsCustom without parameters", [](AndroidApp& a) { a.AnalyticsCustom("GameLaunch"); },
       {"UBridge.AnalyticsCustom(" + s + s + ")V GameLaunch,null"}},
      {"AnalyticsCustomSingleParam", [](AndroidApp& a) { a.AnalyticsCustomSingleParam("e", AnalyticsValue(true)); },
       {"UBridge.AnalyticsCustomSingleParam(" + s + s + ")V e,True"}},
      {"UmengLevelStart", [](AndroidApp& a) { a.UmengLevelStart("5"); }, {"UBridge.UmengLevelStart(" + s + ")V 5"}},
      {"UmengLevelFail", [](AndroidApp& a) { a.UmengLevelFail("5"); }, {"UBridge.UmengLevelFail(" + s + ")V 5"}},
      {"UmengLevelFinish", [](AndroidApp& a) { a.UmengLevelFinish("5"); }, {"UBridge.UmengLevelFinish(" + s + ")V 5"}},
      {"UmengSetUserLevel", [](AndroidApp& a) { a.UmengSetUserLevel(7); }, {"UBridge.UmengSetUserLevel(I)V 7"}},
      {"ReYunTrackEvent", [](AndroidApp& a) { a.ReYunTrackEvent("pay"); }, {"UBridge.ReYunTrackEvent(" + s + ")V pay"}},
      {"InitTessoryAdConfigWithGameAccountId",
       [](AndroidApp& a) { a.InitTessoryAdConfigWithGameAccountId("acc", true, 1, nullptr); },
       {"UBridge.GetChannel()" + s,
        "AppActivity.InitTessoryAdConfigWithGameAccountId(" + s + "ZI" + s + s + "I)V acc,true,1,,,-1"}},
      {"GetTessoryAdConfigWithPlacementID", [](AndroidApp& a) { a.GetTessoryAdConfigWithPlacementID("p1"); },
       {"UBridge.GetChannel()" + s, "AppActivity.GetTessoryAdConfigWithPlacementID(" + s + ")" + s + " p1"}},
      {"udid", [](AndroidApp& a) { a.udid(); }, {"UBridge.GetUDID()" + s}},
      {"Login", [](AndroidApp& a) { a.Login(); }, {"UBridge.Login()V"}},
      {"ReportScoreToLeaderboard", [](AndroidApp& a) { a.ReportScoreToLeaderboard(9000000000LL, "board"); },
       {"UBridge.ReportScoreToLeaderboard(J" + s + ")V 9000000000,board"}},
      {"ShowLeaderboard asks for support after the call", [](AndroidApp& a) { a.ShowLeaderboard(); },
       {"UBridge.ShowLeaderboard()V", "UBridge.IsLeaderboardSupported()Z"}},
      {"ShowAchievements calls the singular method", [](AndroidApp& a) { a.ShowAchievements(); },
       {"UBridge.ShowAchievement()V", "UBridge.IsLeaderboardSupported()Z"}},
      {"ReportAchievement", [](AndroidApp& a) { a.ReportAchievement(5, "first"); },
       {"UBridge.ReportAchievement(J" + s + ")V 5,first", "UBridge.IsLeaderboardSupported()Z"}},
  };
  // These answers open the way to the calls in the table. With the banner switch off, the
  // interstitials not ready or another channel, those cases would stop early.
  app().CanShowBannerRemote = true;
  w_.java->booleans["IsInterstitialAdAvailableForTag"] = {true};
  w_.java->booleans["IsStaticInterstitialAdAvailableForTag"] = {true};
  w_.java->strings["GetChannel"] = {"android_tessory"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing drops the recorded calls but keeps the scripted answers set above the loop.
    w_.java->Clear();
    c.run(app());
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(AndroidBridgeTest, TheCreationStepOpensBothClassesBeforeTheFacadeSteps) {
  // A world of its own is needed because the fixture has already cleared its start-up calls. The
  // store answers that it cannot sell, so the catalogue sync ends after that one question.
  AndroidWorld fresh([](AndroidWorld& w) { w.java->booleans["IsIapSupported"] = {false}; });
  EXPECT_THAT(fresh.java->openedClasses(), ElementsAre("com.sorvik.UBridge", "com.sorvik.AppActivity"));
  // The facade's step asked the store first (the catalogue sync) and named the object.
  EXPECT_THAT(fresh.java->methods(), ElementsAre("IsIapSupported"));
  // The object was created under the name "GameApplication"; waking renames it.
  EXPECT_EQ(fresh.world().Find("__qjapplication__"), fresh.app->gameObject());
}

TEST_F(AndroidBridgeTest, AClassThatCannotBeOpenedMakesItsCallsDoNothing) {
  // Calls on a class that did not open are not recorded at all. Operations with an answer give the
  // plain default: false, or an empty text.
  AndroidWorld missing([](AndroidWorld& w) { w.java->missingClasses = {"com.sorvik.UBridge"}; });
  missing.app->QuitApp();
  EXPECT_FALSE(missing.app->IapCanBuy());
  EXPECT_EQ(missing.app->udid(), "");
  EXPECT_THAT(missing.java->calls(), IsEmpty());
}

TEST_F(AndroidBridgeTest, SwitchedOffRemotelyNothingReachesTheNativeSide) {
  struct Case {
    const char* name;
    std::function<void(AndroidApp&)> switches;
    std::function<bool(AndroidApp&)> run;  // the operation's answer, or false for none
  };
  // The Java side would say yes to these questions, so a false answer below can only come from the
  // remote switches.
  w_.java->booleans["IsIncentivizedAdAvailableForTag"] = {true};
  w_.java->booleans["IsInterstitialAdAvailableForTag"] = {true};
  w_.java->booleans["IsIapSupported"] = {true};
  // Shared by the purchase and restore cases: a refusal by the switch does not run the callback,
  // not even with a failure.
  bool called = false;
  const Case cases[] = {
      {"banner without the banner switch", [](AndroidApp& a) { a.CanShowBannerRemote = false; },
       [](AndroidApp& a) { a.ShowBanner(false); return false; }},
      {"banner without ads", [](AndroidApp& a) { a.CanShowBannerRemote = true; a.CanAdsByRemote = false; },
       [](AndroidApp& a) { a.ShowBanner(false, "b"); return false; }},
      {"banner regardless of the banner switch, without ads", [](AndroidApp& a) { a.CanAdsByRemote = false; },
       [](AndroidApp& a) { a.ShowBannerNoRemote(true); return false; }},
      {"rewarded availability", [](AndroidApp& a) { a.CanAdsByRemote = false; },
       [](AndroidApp& a) { return a.IsIncentivizedAdAvailable(); }},
      {"interstitial availability", [](AndroidApp& a) { a.CanAdsByRemote = false; },
       [](AndroidApp& a) { return a.IsInterstitialAdAvailableForTag("x"); }},
      {"static interstitial availability", [](AndroidApp& a) { a.CanAdsByRemote = false; },
       [](AndroidApp& a) { return a.IsStaticInterstitialAdAvailable(); }},
      {"store support", [](AndroidApp& a) { a.CanIapByRemote = false; }, [](AndroidApp& a) { return a.IapCanBuy(); }},
      {"purchase", [](AndroidApp& a) { a.CanIapByRemote = false; },
       [&](AndroidApp& a) { a.IapBuy("gold", [&](bool, std::string, std::string) { called = true; }); return called; }},
      {"restore", [](AndroidApp& a) { a.CanIapByRemote = false; },
       [&](AndroidApp& a) { a.IapRestore([&](auto) { called = true; }); return called; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one application object, so the switches are put back before each one. The
    // banner switch starts off, which leaves the case that bypasses it to be stopped by the ads
    // switch alone.
    app().CanAdsByRemote = app().CanIapByRemote = true;
    app().CanShowBannerRemote = false;
    c.switches(app());
    w_.java->Clear();
    // For operations without an answer the false is fixed by the case itself; the empty call list
    // below is what tests them.
    EXPECT_FALSE(c.run(app()));
    EXPECT_THAT(Calls(), IsEmpty());
  }
  EXPECT_FALSE(app().LastIapProductIdentifier.has_value()) << "a refused purchase stores nothing";

  // The opposite of the table: with ads allowed, this banner operation gets through although the
  // banner switch is off, and it uses the default tag "Banner".
  app().CanAdsByRemote = true;
  app().CanShowBannerRemote = false;
  app().ShowBannerNoRemote(true);
  EXPECT_THAT(Calls(), ElementsAre("UBridge.ShowBanner(ZLjava/lang/String;)V true,Banner"));
}

TEST_F(AndroidBridgeTest, VibrationFollowsThePreference) {
  w_.world().prefs().SetInt("is_vibrate_on", 0);
  app().TapticImpact(TapticImpactType::Light);
  EXPECT_THAT(Calls(), IsEmpty());
  // The preference is read again at each impact, so a change takes effect without a restart.
  w_.world().prefs().SetInt("is_vibrate_on", 1);
  app().TapticImpact(TapticImpactType::Medium);
  // Medium travels as 1; the table of operations above has Heavy as 2.
  EXPECT_THAT(Calls(), ElementsAre("UBridge.TapticImpact(I)V 1"));
}

// ---- rewarded videos, on the manual clock (reward wait 2.0 s of game time)

struct Step {
  float after;          // seconds of game time before the report
  const char* report;   // "shown", "completed", "failed", "hidden"; "request" asks again
};

class RewardedFlowTest : public AndroidBridgeTest {
 protected:
  struct Answer {
    // Number of the request whose callback ran, counted from 1, which shows whether a replaced
    // request still answered.
    int request;
    bool rewarded;
    float at;  // game time since the first request
  };
  // Makes one request, plays the steps in order and returns the callbacks that ran. The tail has
  // to outlast the longest wait, because the callbacks write into a list that ends with this
  // function.
  std::vector<Answer> Play(const std::vector<Step>& steps, float maxWait, float tail = 3.0f) {
    std::vector<Answer> answers;
    const float start = Now();
    int requests = 0;
    auto request = [&] {
      // The number is captured by value, so a callback keeps the number of its own request when a
      // later one is made.
      const int id = ++requests;
      app().ShowIncentivizedAd([&answers, this, id, start](bool rewarded) { answers.push_back({id, rewarded, Now() - start}); },
                               maxWait);
    };
    request();
    for (const Step& step : steps) {
      // The pause comes before the step, and a report then takes one more frame to arrive, so
      // times run slightly past the sum of the pauses.
      w_.driver.Advance(step.after);
      // Copied into a string so that the comparisons below look at the text and not at pointers.
      const std::string report = step.report;
      if (report == "request") request();
      else if (report == "shown") w_.Report("callback_didShowAdWithTag");
      else if (report == "completed") w_.Report("callback_didCompleteAdWithTag");
      else if (report == "failed") w_.Report("callback_didFailToCompleteAdWithTag");
      else if (report == "hidden") w_.Report("callback_didHideAdWithTag");
    }
    w_.driver.Advance(tail);
    return answers;
  }
};

// The hide starts the decision. If the completion has come, the callback runs at once with true;
// otherwise it waits up to maxWait for the completion and then answers false. A reported failure
// ends the matter without a wait.
TEST_F(RewardedFlowTest, TheCallbackRunsOnceAfterTheHideWithWhetherACompletionCame) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    float maxWait;
    bool rewarded;
    float at;  // about when, since the request
  };
  // The expected time is the sum of the pauses up to the deciding moment. A hide at 0.1 with a
  // full wait of 2.0 answers at 2.1; a completion 1.5 after that hide cuts the wait short and
  // answers at 1.6.
  const Case cases[] = {
      {"shown, completed, hidden: at the hide", {{0.1f, "shown"}, {1, "completed"}, {1, "hidden"}}, 2.0f, true, 2.1f},
      {"a second hide calls nothing", {{0.1f, "shown"}, {0, "completed"}, {0, "hidden"}, {1, "hidden"}}, 2.0f, true, 0.1f},
      {"completed 1.5 s after the hide: at the completion", {{0.1f, "shown"}, {0, "hidden"}, {1.5f, "completed"}}, 2.0f,
       true, 1.6f},
      {"completed 2.5 s after the hide: false at 2.0 s", {{0.1f, "shown"}, {0, "hidden"}, {2.5f, "completed"}}, 2.0f,
       false, 2.1f},
      {"nothing after the hide: false at 2.0 s", {{0.1f, "shown"}, {0, "hidden"}}, 2.0f, false, 2.1f},
      {"shown, failed, hidden: false at the hide", {{0.1f, "shown"}, {0.5f, "failed"}, {0.5f, "hidden"}}, 2.0f, false,
       1.1f},
      {"no wait: at the hide with the flag as it stands", {{0.1f, "shown"}, {0.5f, "hidden"}}, 0.0f, false, 0.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run on one application object, so a new request must not inherit the reward. The
    // late completion in the fourth case leaves the flag set, yet the fifth has to answer false.
    const std::vector<Answer> answers = Play(c.steps, c.maxWait);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].rewarded, c.rewarded);
    // Reports land on the next frame and waits end on the first frame past them.
    EXPECT_NEAR(answers[0].at, c.at, 0.1f);
  }
}

TEST_F(RewardedFlowTest, ALateCompletionOnlySetsTheRewardFlag) {
  // The completion arrives at about 2.6, when the wait that began at 0.1 has already ended and the
  // callback has been answered with false.
  Play({{0.1f, "shown"}, {0, "hidden"}, {2.5f, "completed"}}, 2.0f);
  EXPECT_TRUE(app().HasGettedADRewards);
  EXPECT_FALSE(app().IsInvoking(QJApplicationAndroidImp::kRewardedFinishCall));
}

TEST_F(RewardedFlowTest, ASecondRequestReplacesTheFirstWhoseCallbackNeverRuns) {
  // Both requests come before the ad is shown, so the reports that follow belong to the second
  // one.
  const std::vector<Answer> answers = Play({{0.2f, "request"}, {0.1f, "shown"}, {0.1f, "completed"}, {0.1f, "hidden"}}, 2.0f);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].request, 2);
  EXPECT_TRUE(answers[0].rewarded);
  // Each handler stayed registered once: the hide ran the finish once, and it took them all off.
  EXPECT_EQ(app().onDidHideAd.size(), 0u);
  EXPECT_EQ(app().onDidCompleteAdRewards.size(), 0u);
  EXPECT_EQ(app().onDidCompleteAdRewardsFailed.size(), 0u);
}

TEST_F(RewardedFlowTest, ANewRequestCancelsAPendingWait) {
  // The first hide at 0.1 would answer at 2.1, but the second request comes at about 1.1. Its own
  // hide at about 1.3 starts a new wait that ends near 3.3, within the tail.
  const std::vector<Answer> answers =
      Play({{0.1f, "shown"}, {0, "hidden"}, {1.0f, "request"}, {0.1f, "shown"}, {0.1f, "hidden"}}, 2.0f);
  ASSERT_EQ(answers.size(), 1u) << "the first wait would have answered request 1 at 2.0 s";
  EXPECT_EQ(answers[0].request, 2);
}

TEST_F(RewardedFlowTest, TheRewardWaitRunsOnGameTime) {
  // At half speed the 2.0 s wait needs 4 real seconds. After 3.0 it is still pending; another 1.2
  // brings game time to about 2.1 and ends it.
  w_.world().SetTimeScale(0.5f);
  // No wait is passed here, so the default length applies.
  app().ShowIncentivizedAd([](bool) {});
  w_.Report("callback_didShowAdWithTag");
  w_.Report("callback_didHideAdWithTag");
  w_.driver.AdvanceReal(3.0f);  // 1.5 s of game time
  EXPECT_TRUE(app().IsInvoking(QJApplicationAndroidImp::kRewardedFinishCall));
  w_.driver.AdvanceReal(1.2f);
  EXPECT_FALSE(app().IsInvoking(QJApplicationAndroidImp::kRewardedFinishCall));
}

// ---- interstitials

TEST_F(AndroidBridgeTest, AnInterstitialThatIsNotReadyAnswersAtOnceAndIsNotRequested) {
  // No answer is scripted for the availability question, which counts as not ready. The callback
  // still runs, so a caller waiting for the ad to end can go on.
  int completed = 0;
  app().ShowInterstitialAd([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(w_.java->methods(), ElementsAre("IsInterstitialAdAvailableForTag"));
}

TEST_F(AndroidBridgeTest, AShownInterstitialAnswersAtItsHideOnce) {
  // Both kinds have to be ready, or the requests would answer at once and the list would not be
  // empty before the hide.
  w_.java->booleans["IsInterstitialAdAvailableForTag"] = {true};
  w_.java->booleans["IsStaticInterstitialAdAvailableForTag"] = {true};
  std::vector<std::string> seen;
  app().ShowInterstitialAd([&] { seen.push_back("first"); });
  app().ShowInterstitialAd([&] { seen.push_back("second"); });  // replaces, handler still once
  app().ShowStaticInterstitialAd([&] { seen.push_back("static"); });
  EXPECT_THAT(seen, IsEmpty());
  w_.Report("callback_didHideAdWithTag");
  w_.Report("callback_didHideAdWithTag");
  // The two kinds keep their callbacks apart: the second request replaces the first, but the
  // static one does not replace either. The second hide finds no callback left.
  EXPECT_THAT(seen, ElementsAre("second", "static"));
}

// ---- purchases

TEST_F(AndroidBridgeTest, APurchaseAnswersItsOwnCallbackOnceAndEveryListener) {
  // One list takes both kinds of answer, so the order is checked too: listeners hear of the
  // purchase before its own callback.
  std::vector<std::string> seen;
  app().onIapPurchased += [&](bool ok, std::string id, std::string) { seen.push_back(std::string("event ") + (ok ? "ok " : "no ") + id); };
  app().IapBuy("gold_1", [&](bool ok, std::string id, std::string receipt) {
    seen.push_back(std::string("cb ") + (ok ? "ok " : "no ") + id + " " + receipt);
  });
  // The native report carries a receipt but no product, so the id in the answers is the one
  // remembered here.
  EXPECT_EQ(app().LastIapProductIdentifier, "gold_1");
  w_.Report("callback_completeTransaction", std::string("SECRET-RECEIPT-123"));
  // The callback was used up by the first report. Listeners still hear of this one, with the id
  // that is still remembered.
  w_.Report("callback_completeTransaction", std::string("again"));
  EXPECT_THAT(seen, ElementsAre("event ok gold_1", "cb ok gold_1 SECRET-RECEIPT-123", "event ok gold_1"));
  // The receipt itself never reaches the log: its size does.
  EXPECT_EQ(w_.log.Count("NAV-callback_completeTransaction: [gold_1] receipt of 18 bytes"), 1);
  EXPECT_FALSE(w_.log.Contains("SECRET"));

  seen.clear();
  app().IapBuy("gem_2", [&](bool ok, std::string id, std::string receipt) {
    seen.push_back(std::string("cb ") + (ok ? "ok " : "no ") + id + "[" + receipt + "]");
  });
  // The report comes without an argument at all, which reaches the callback as an empty receipt.
  w_.Report("callback_failedTransaction", std::nullopt);
  EXPECT_THAT(seen, ElementsAre("event no gem_2", "cb no gem_2[]"));
}

TEST_F(AndroidBridgeTest, ASecondPurchaseWhileOneIsPendingIsRefused) {
  std::vector<std::string> seen;
  // Makes a callback that marks its lines with a name, so the answers of several purchases can be
  // told apart in one list.
  const auto record = [&](const char* who) {
    return [&seen, who](bool ok, std::string id, std::string receipt) {
      seen.push_back(std::string(who) + (ok ? " ok " : " no ") + id + " " + receipt);
    };
  };
  app().IapBuy("pack_a", record("cb1"));
  // The refusal runs this callback at once and sends nothing to the store. The remembered id must
  // stay pack_a, or the next report would be credited to the wrong product.
  app().IapBuy("pack_b", record("cb2"));
  EXPECT_THAT(seen, ElementsAre("cb2 no pack_b ")) << "refused at once";
  EXPECT_THAT(w_.java->methods(), ElementsAre("RequestBuy"));
  EXPECT_EQ(app().LastIapProductIdentifier, "pack_a");
  w_.Report("callback_completeTransaction", std::string("r"));
  EXPECT_THAT(seen, ElementsAre("cb2 no pack_b ", "cb1 ok pack_a r"));
  EXPECT_EQ(w_.log.Count("NAV-callback_completeTransaction: [pack_a] receipt of 1 bytes"), 1);

  // Answered, the next purchase goes through.
  app().IapBuy("pack_b", record("cb3"));
  w_.Report("callback_completeTransaction", std::string("s"));
  EXPECT_EQ(seen.back(), "cb3 ok pack_b s");
}

// Purchases are switched on here, so the callback does run, with no list. With them switched off
// it does not run at all.
TEST_F(AndroidBridgeTest, ARestoreAnswersNoListAtOnce) {
  int answers = 0;
  app().IapRestore([&](std::optional<std::vector<std::string>> list) {
    EXPECT_FALSE(list.has_value());
    ++answers;
  });
  EXPECT_EQ(answers, 1);
  // The answer is made without asking the Java side.
  EXPECT_THAT(Calls(), IsEmpty());
}

// ---- analytics

TEST_F(AndroidBridgeTest, AnalyticsParametersTravelAsKeyCommaValueText) {
  struct Case {
    const char* name;
    std::function<void(QJApplication&)> send;
    std::string text;
  };
  // Keys and values are strung together with commas, so type Shop and action ok become
  // "type,Shop,action,ok". A missing map is sent as null and an empty one as an empty text. Flags
  // are written with a capital letter, and texts are not escaped.
  const Case cases[] = {
      {"no map is null", [](QJApplication& a) { a.ForwardAnalyticsCustom("GameLaunch"); }, "GameLaunch,null"},
      {"a flag", [](QJApplication& a) { a.ForwardAnalyticsCustom("r", {{"result", true}}); }, "r,result,True"},
      {"entries in insertion order",
       [](QJApplication& a) { a.ForwardAnalyticsCustom("Shop", {{"type", std::string("Shop")}, {"action", std::string("ok")}}); },
       "Shop,type,Shop,action,ok"},
      {"an empty map is the empty text", [](QJApplication& a) { a.ForwardAnalyticsCustom("e", AnalyticsParameters{}); },
       "e,"},
      {"one key and value", [](QJApplication& a) { a.ForwardAnalyticsCustom("Pass", "level", 3); }, "Pass,level,3"},
      {"numbers in decimal",
       [](QJApplication& a) { a.ForwardAnalyticsCustom("t", {{"time", 91.5f}, {"big", std::int64_t{1} << 40}}); },
       "t,time,91.5,big,1099511627776"},
      {"an absent value is nothing", [](QJApplication& a) { a.ForwardAnalyticsCustom("k", "v", AnalyticsValue{}); }, "k,v,"},
      {"a text with commas is sent as it is",
       [](QJApplication& a) { a.ForwardAnalyticsCustom("c", "name", std::string("a,b")); }, "c,name,a,b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w_.java->Clear();
    c.send(app());
    ASSERT_EQ(w_.java->calls().size(), 1u);
    const auto& call = w_.java->calls()[0];
    EXPECT_EQ(call.method, "AnalyticsCustom");
    EXPECT_EQ(call.signature, "(Ljava/lang/String;Ljava/lang/String;)V");
    std::string joined;
    // The event name comes first and is not empty, so an empty parameter text still leaves its
    // comma, as in "e,".
    for (const std::string& arg : call.args) joined += (joined.empty() ? "" : ",") + arg;
    EXPECT_EQ(joined, c.text);
  }
}

// ---- events

TEST_F(AndroidBridgeTest, EventsAreHandlerListsInJoinOrder) {
  std::vector<std::string> seen;
  // The handlers are kept in variables because removing one takes the same handler that was added.
  const Handler<> a([&] { seen.push_back("a"); });
  const Handler<> b([&] { seen.push_back("b"); });
  app().onADWasClicked.Invoke();  // nobody listens: nothing happens
  app().onADWasClicked += a;
  app().onADWasClicked += b;
  app().onADWasClicked += a;
  w_.Report("callback_didClickAdWithTag", std::string("x"));
  EXPECT_THAT(seen, ElementsAre("a", "b", "a"));
  seen.clear();
  // Removing the last occurrence leaves a, b; taking out the first would leave b, a.
  app().onADWasClicked -= a;  // the last occurrence
  w_.Report("callback_didClickAdWithTag", std::string("x"));
  EXPECT_THAT(seen, ElementsAre("a", "b"));
}

// ---- ad configuration

TEST_F(AndroidBridgeTest, TheAdConfigurationIsReadOnItsChannelOnly) {
  // Covers the channel check, answers that cannot be used and the conversion of values to text,
  // all with the same placement id.
  struct Case {
    const char* name;
    const char* channel;
    const char* answer;
    QJApplication::StringMap config;
  };
  // An answer that cannot be used gives an empty map and no partial one, so a repeated name also
  // discards the first value. Numbers and nested values keep their JSON text, true becomes "True"
  // and null an empty text.
  const Case cases[] = {
      {"another channel asks nothing", "android_googleplay", R"({"a":"1"})", {}},
      {"an empty answer", "android_tessory", "", {}},
      {"bad JSON", "android_tessory", R"({"a":)", {}},
      {"not an object", "android_tessory", R"(["a"])", {}},
      {"a repeated name", "android_tessory", R"({"a":"1","a":"2"})", {}},
      {"texts, numbers and flags", "ANDROID_TESSORY", R"({"id":"p1","count":3,"rate":0.25,"on":true,"x":null})",
       {{"id", "p1"}, {"count", "3"}, {"rate", "0.25"}, {"on", "True"}, {"x", ""}}},
      {"nested values as their JSON", "android_tessory", R"({"n":{"b":[1,2]}})", {{"n", R"({"b":[1,2]})"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w_.java->Clear();
    w_.java->strings["GetChannel"] = {c.channel};
    w_.java->strings["GetTessoryAdConfigWithPlacementID"] = {c.answer};
    EXPECT_EQ(app().GetTessoryAdConfigWithPlacementID("p1"), c.config);
    const bool asked = std::string(c.channel) != "android_googleplay";
    // The channel is asked in all cases. The second call, for the configuration itself, follows
    // only when the channel matches, in whatever case it is written.
    EXPECT_EQ(w_.java->calls().size(), asked ? 2u : 1u);
  }
}

TEST_F(AndroidBridgeTest, TheAdConfigurationSetUpAnswersASecondLaterOnItsChannel) {
  int answers = 0;
  // The two seconds below are longer than the delay would be, so a callback that was merely late
  // would show up.
  w_.java->strings["GetChannel"] = {"android_pormund"};
  app().InitTessoryAdConfigWithGameAccountId("acc", false, 0, [&] { ++answers; });
  w_.driver.Advance(2.0f);
  EXPECT_EQ(answers, 0) << "never on another channel";
  EXPECT_THAT(w_.java->methods(), ElementsAre("GetChannel"));

  w_.java->strings["GetChannel"] = {"android_tessory"};
  // The callbacks add different amounts, so the sum tells which of them ran: 100 means the last
  // alone, 110 would mean both.
  app().InitTessoryAdConfigWithGameAccountId("acc", false, 0, [&] { answers += 10; });
  w_.driver.Advance(0.6f);
  // This restarts the delay and replaces the callback. After another 0.6 s the first request is
  // 1.2 s old but the new delay has run just 0.6; the final 0.5 takes it to 1.1.
  app().InitTessoryAdConfigWithGameAccountId("acc", false, 0, [&] { answers += 100; });  // starts the second again
  w_.driver.Advance(0.6f);
  EXPECT_EQ(answers, 0);
  w_.driver.Advance(0.5f);
  EXPECT_EQ(answers, 100);
}

// ---- the channel and the rest

TEST_F(AndroidBridgeTest, TheChannelIsAskedOnEveryReadAndMatchedIgnoringCase) {
  // Scripted answers are given out in order, one per call, so three different results show that
  // the channel is not remembered between reads.
  w_.java->strings["GetChannel"] = {"ANDROID_GOOGLEPLAY", "ios_tessory", "huawei"};
  EXPECT_EQ(app().channel(), QJApplication::Channel::android_googleplay);
  EXPECT_EQ(app().channel(), QJApplication::Channel::ios_tessory);
  // An unknown name gives no value, and the answer is logged as it was received.
  EXPECT_EQ(app().channel(), std::nullopt);
  EXPECT_EQ(w_.log.Count("GetChannel: \"huawei\" names no channel"), 1);
  EXPECT_THAT(w_.java->methods(), ElementsAre("GetChannel", "GetChannel", "GetChannel"));
}

TEST_F(AndroidBridgeTest, WhatAndroidDoesNotOfferIsLoggedAndAnswersNothing) {
  bool called = false;
  EXPECT_FALSE(app().FacebookHasAuthorized());
  EXPECT_EQ(app().FacebookUserId(), "");
  // The callback is dropped without an answer, so a caller cannot rely on hearing back from this
  // login.
  app().FacebookLogin([&](bool, std::string) { called = true; });
  app().FacebookLogout();
  EXPECT_FALSE(called);
  // Each operation names itself in its message, and the count of 1 rules out a message repeated by
  // an inner call.
  for (const char* op : {"FacebookHasAuthorized", "FacebookUserId", "FacebookLogin", "FacebookLogout"})
    EXPECT_EQ(w_.log.Count(std::string(op) + " is not implemented on Android"), 1) << op;
  app().RateInGame();
  EXPECT_EQ(w_.log.Count("未提供内评价"), 1);
  EXPECT_FALSE(app().CanRateInGame());
  app().KochavaCustomEvent("k");
  app().RegisterLocalNotification();
  app().AddLocalNotification("t", 60);
  app().ClearAllLocalNotifications();
  // Covers the whole test: neither the logged operations nor the ones that do nothing reach the
  // Java side.
  EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(AndroidBridgeTest, TheShareResultGoesToTheLastShareCallbackWhichStays) {
  std::vector<std::string> seen;
  // This callback is replaced before a result arrives, so it does not run although its share was
  // sent.
  app().FBShareText("t", "#h", [&](std::string r) { seen.push_back("text " + r); });
  app().FBShareImage("#h", std::string("/p.png"), [&](std::string r) { seen.push_back("image " + r); });
  w_.Report("callback_fbShareResult", std::string("1"));
  w_.Report("callback_fbShareResult", std::string("0"));
  // Unlike a purchase callback, this one is not used up by its first result, so the second report
  // reaches it too.
  EXPECT_THAT(seen, ElementsAre("image 1", "image 0"));
}

TEST_F(AndroidBridgeTest, APictureIsSharedFromAFileInThePersistentData) {
  Texture2D picture(2, 1);
  // Without a renderer the picture cannot be written: the error is logged, nothing is sent.
  app().Share(std::string("look"), &picture);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_EQ(w_.log.Count("Share: the picture could not be written to temp_share_image.png; nothing shared"), 1);

  std::vector<int> masks;
  // With a texture host in place the picture can be turned into a file, which the headless world
  // could not do before.
  InstallTextureHost(w_.world(), std::make_unique<FakeTextureHost>(masks));
  const std::string file = (w_.world().resources().paths().persistent / "temp_share_image.png").string();
  // Both kinds of share write to the same file name, so the Java side gets the same path twice and
  // the later picture takes the place of the earlier one.
  app().Share(&picture);
  std::vector<std::string> seen;
  app().FBShareImage("#h", &picture, [&](std::string r) { seen.push_back(r); });
  EXPECT_THAT(Calls(), ElementsAre("UBridge.Share(Ljava/lang/String;)V " + file,
                                   "UBridge.FBShareImage(Ljava/lang/String;Ljava/lang/String;)V #h," + file));
  EXPECT_TRUE(w_.world().resources().PersistentExists("temp_share_image.png"));
  // A picture share ends in the same result report as one made from a path, so its callback is
  // reached in the same way.
  w_.Report("callback_fbShareResult", std::string("1"));
  EXPECT_THAT(seen, ElementsAre("1"));
}

}  // namespace
