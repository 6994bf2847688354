// The Android bridge against a real Java VM and the project's stand-ins of the native bridge
// classes: each Java call reaches the method of its name and argument types, answers come back
// from a Java thread between frames, a Java exception is logged and cleared, and texts outside
// the basic plane survive both ways. The VM runs with -Xcheck:jni; CTest fails the test on any
// of its warnings.
#include "engine/backend/jni/jni_java_calls.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/framework/app/android/android_app_world.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using android_test::AndroidApp;
using android_test::AndroidWorld;

// Null until JavaVmEnvironment::SetUp has run, so nothing may use it during static initialisation.
JavaVM* g_vm = nullptr;

// One VM for the process (a process can hold only one), made before the first test.
class JavaVmEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    // The option below points into this string, which therefore has to live until JNI_CreateJavaVM
    // has returned.
    std::string classPath = std::string("-Djava.class.path=") + GRIDBLADE_JAVA_CLASSPATH;
    JavaVMOption options[] = {{classPath.data(), nullptr}, {const_cast<char*>("-Xcheck:jni"), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // The VM then refuses to start on an option it does not know, instead of quietly running
    // without it.
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
  }
};
// Registered during static initialisation, before the tests run, so no main of its own is needed.
// GoogleTest takes ownership of the object, which is why nothing deletes it.
[[maybe_unused]] const auto* const kVm = ::testing::AddGlobalTestEnvironment(new JavaVmEnvironment);

// GetEnv gives an environment only to a thread attached to the VM. The thread that created the VM
// is attached already; on any other the result may be null.
JNIEnv* Env() {
  JNIEnv* env = nullptr;
  g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  return env;
}

class JniBridgeTest : public ::testing::Test {
 protected:
  // The setup function puts a JniJavaCalls into the world's JavaBridge and ties the Java side's
  // sendMessage to the world's message queue, so both directions cross the real VM. Starting up
  // may already have made calls or logged lines; reset and Clear drop them, so a test finds only
  // its own.
  JniBridgeTest()
      : w_([](AndroidWorld& w) {
          w.UseStreamingFolder();
          // The two product ids come back in the first test, as the list handed to
          // SyncNetIapProducts.
          w.WriteStreaming("ChannelProfile/android_tessory/productInfo.json",
                           R"([{"productId":"A","price":"1","title":"a","description":"d"},)"
                           R"({"productId":"B","price":"2","title":"b","description":"e"}])");
          auto jni = std::make_shared<engine::JniJavaCalls>(g_vm, w.world().log());
          w.world().Get<engine::JavaBridge>().calls = jni;
          EXPECT_TRUE(engine::RegisterNativeMessageSender(Env(), "gridblade.jni.NativeSide", "sendMessage",
                                                          w.world().Get<engine::NativeMessages>().queue(),
                                                          w.world().log()));
        }) {
    // The tests' own helper calls go through the same object as the app's, so a helper that fails
    // also shows in Errors.
    java_ = w_.world().Get<engine::JavaBridge>().calls;
    callLog_ = java_->OpenClass("gridblade.jni.CallLog");
    nativeSide_ = java_->OpenClass("gridblade.jni.NativeSide");
    java_->Void(*callLog_, "reset");
    w_.log.Clear();
  }

  AndroidApp& app() { return *w_.app; }
  // Sets what the Java side returns for a method from now on. Booleans are given as text too, such
  // as "true".
  void Answer(const std::string& method, const std::string& value) { java_->Void(*callLog_, "answer", method, value); }
  // The calls the Java side saw since the last look.
  std::vector<std::string> JavaSaw() {
    std::vector<std::string> lines;
    // The calls arrive as one string with a line for each, in the order they were made, so the
    // tests can check the order as well.
    std::istringstream all(java_->String(*callLog_, "take"));
    for (std::string line; std::getline(all, line);) lines.push_back(line);
    return lines;
  }
  // Each line is a method name and, after a bar, its argument. Waiting for the Java thread before
  // returning means that the messages are queued by the time the test runs its next frame.
  void ReportFromJavaThread(const std::string& lines) {
    java_->Void(*nativeSide_, "report", std::string(QJApplication::kObjectName), lines);
    java_->Void(*nativeSide_, "join");
  }
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& line : w_.log.lines())
      if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
    return errors;
  }

  AndroidWorld w_;
  std::shared_ptr<engine::JavaCalls> java_;
  std::optional<engine::JavaClass> callLog_, nativeSide_;
};

TEST_F(JniBridgeTest, EveryJavaCallReachesTheMethodOfItsNameAndTypes) {
  // Checked first because the rest relies on it: without this option, JNI misuse could pass
  // unnoticed.
  ASSERT_THAT(java_->String(*nativeSide_, "vmOptions"), ::testing::HasSubstr("-Xcheck:jni"));
  Answer("IsInterstitialAdAvailableForTag", "true");
  Answer("IsStaticInterstitialAdAvailableForTag", "true");
  Answer("IsIncentivizedAdAvailableForTag", "true");
  Answer("IsIapSupported", "true");
  Answer("IsLeaderboardSupported", "true");
  Answer("GetChannel", "android_tessory");
  Answer("GetUDID", "device-1");
  Answer("GetTessoryAdConfigWithPlacementID", R"({"slot":"top","count":2})");
  app().CanShowBannerRemote = true;

  app().ShowBanner(true, "top");
  app().HideBanner();
  // Without a tag the interstitial check sends "Interstitial", while the incentivized one further
  // down sends an empty text.
  EXPECT_TRUE(app().IsInterstitialAdAvailable());
  app().ShowInterstitialAdForTag("inter");
  EXPECT_TRUE(app().IsStaticInterstitialAdAvailableForTag("st"));
  app().ShowStaticInterstitialAdForTag("st");
  EXPECT_TRUE(app().IsIncentivizedAdAvailable());
  app().ShowIncentivizedAdForTag("reward", [](bool) {});
  // The negative number shows that the sign survives, and the fraction that the last argument
  // crosses as a float.
  app().ShowGifAds(10, -20, 90, 0.75f);
  app().HideGifAds();
  app().SendEmail("subject", "a@b.c", "body");
  app().QuitApp();
  app().RateByUrl();
  app().TapticImpact(TapticImpactType::Medium);
  app().Share(std::string("not sent"), "/data/shot.png");
  app().FBShareText("text", "#tag", nullptr);
  app().FBShareImage("#tag", std::string("/data/shot.png"), nullptr);
  app().SyncNetIapProducts();
  app().IapBuy("gold_1", nullptr);
  app().ForwardAnalyticsCustom("GameLaunch");
  // The parameters are flattened into one text, "level,3,first,True", with the boolean
  // capitalised. The call above has no parameters and hands Java a null instead.
  app().ForwardAnalyticsCustom("PassLevel", {{"level", 3}, {"first", true}});
  app().AnalyticsCustomSingleParam("Single", AnalyticsValue(1.5));
  app().UmengLevelStart("L1");
  app().UmengLevelFail("L2");
  app().UmengLevelFinish("L3");
  app().UmengSetUserLevel(12);
  app().ReYunTrackEvent("pay");
  app().InitTessoryAdConfigWithGameAccountId("acc-9", true, 1, nullptr);
  // The answer is JSON, and its number 2 ends up as the text "2" in the map.
  EXPECT_EQ(app().GetTessoryAdConfigWithPlacementID("p1"),
            (QJApplication::StringMap{{"slot", "top"}, {"count", "2"}}));
  EXPECT_EQ(app().udid(), "device-1");
  app().Login();
  // Too large for 32 bits, so the score arrives whole only if it is passed as a Java long, the J
  // in the expected line.
  app().ReportScoreToLeaderboard(9000000000LL, "board");
  // The result comes from IsLeaderboardSupported, which is asked after the show call; hence the
  // answer set for it above.
  EXPECT_TRUE(app().ShowLeaderboard());
  EXPECT_TRUE(app().ShowAchievements());
  EXPECT_TRUE(app().ReportAchievement(7, "first_win"));

  EXPECT_THAT(JavaSaw(), ElementsAre(
      R"(ShowBanner(Z:true,"top"#3))",
      "HideBanner()",
      R"(IsInterstitialAdAvailableForTag("Interstitial"#12))",
      R"(IsInterstitialAdAvailableForTag("inter"#5))",
      R"(ShowInterstitialAdForTag("inter"#5))",
      R"(IsStaticInterstitialAdAvailableForTag("st"#2))",
      R"(IsStaticInterstitialAdAvailableForTag("st"#2))",
      R"(ShowStaticInterstitialAdForTag("st"#2))",
      R"(IsIncentivizedAdAvailableForTag(""#0))",
      R"(ShowIncentivizedAdForTag("reward"#6))",
      "ShowGifAds(I:10,I:-20,I:90,F:0.75)",
      "HideGifAds()",
      R"(SendEmail("subject"#7,"a@b.c"#5,"body"#4))",
      "QuitApp()",
      "RateByUrl()",
      "TapticImpact(I:1)",
      R"(Share("/data/shot.png"#14))",
      R"(FBShareText("text"#4,"#tag"#4))",
      R"(FBShareImage("#tag"#4,"/data/shot.png"#14))",
      "IsIapSupported()",
      "GetChannel()",
      R"(SyncNetIapProducts("A#%#B#%#"#8))",
      R"(RequestBuy("gold_1"#6))",
      R"(AnalyticsCustom("GameLaunch"#10,null))",
      R"(AnalyticsCustom("PassLevel"#9,"level,3,first,True"#18))",
      R"(AnalyticsCustomSingleParam("Single"#6,"1.5"#3))",
      R"(UmengLevelStart("L1"#2))",
      R"(UmengLevelFail("L2"#2))",
      R"(UmengLevelFinish("L3"#2))",
      "UmengSetUserLevel(I:12)",
      R"(ReYunTrackEvent("pay"#3))",
      "GetChannel()",
      R"(InitTessoryAdConfigWithGameAccountId("acc-9"#5,Z:true,I:1,""#0,""#0,I:-1))",
      "GetChannel()",
      R"(GetTessoryAdConfigWithPlacementID("p1"#2))",
      "GetUDID()",
      "Login()",
      R"(ReportScoreToLeaderboard(J:9000000000,"board"#5))",
      "ShowLeaderboard()",
      "IsLeaderboardSupported()",
      "ShowAchievement()",
      "IsLeaderboardSupported()",
      R"(ReportAchievement(J:7,"first_win"#9))",
      "IsLeaderboardSupported()"));
  // A failed call is logged and not thrown, so the log has to be looked at separately.
  EXPECT_THAT(Errors(), IsEmpty()) << "no Java call failed";
}

TEST_F(JniBridgeTest, AnswersFromAJavaThreadArriveBetweenFrames) {
  std::vector<std::string> seen;
  // This callback and the next write to seen without a lock, which holds because they run inside
  // Frames on the test's own thread.
  app().ShowIncentivizedAd([&](bool rewarded) { seen.push_back(rewarded ? "rewarded" : "not rewarded"); });
  app().IapBuy("gem_5", [&](bool ok, std::string id, std::string receipt) {
    seen.push_back((ok ? "bought " : "failed ") + id + " " + receipt);
  });
  ReportFromJavaThread(
      "callback_didShowAdWithTag|\ncallback_didCompleteAdWithTag|\ncallback_didHideAdWithTag|\n"
      "callback_completeTransaction|receipt-🧾");
  EXPECT_THAT(seen, IsEmpty()) << "nothing runs on the Java thread";
  w_.driver.Frames(1);
  EXPECT_THAT(seen, ElementsAre("rewarded", "bought gem_5 receipt-🧾"));
  EXPECT_EQ(w_.log.Count("NAV-callback_didShowAdWithTag"), 1);

  // A message without its argument (null from Java).
  app().IapBuy("gem_6", [&](bool ok, std::string id, std::string) { seen.push_back((ok ? "bought " : "failed ") + id); });
  ReportFromJavaThread("callback_failedTransaction");
  w_.driver.Frames(1);
  // The message brought no argument, so the id is the one the purchase was started with.
  EXPECT_EQ(seen.back(), "failed gem_6");
}

TEST_F(JniBridgeTest, AJavaExceptionIsLoggedClearedAndTheCallAnswersNothing) {
  // Both answers would mean success, so the false and the missing channel below can only come from
  // the exceptions.
  Answer("IsIapSupported", "true");
  Answer("GetChannel", "android_googleplay");
  // Affects one call: the second IapCanBuy gets its normal answer again.
  java_->Void(*callLog_, "throwNext", std::string("IsIapSupported"));
  EXPECT_FALSE(app().IapCanBuy());
  EXPECT_THAT(Errors(), ElementsAre("Java exception in com.sorvik.UBridge.IsIapSupported: "
                                    "java.lang.IllegalStateException: thrown on purpose in IsIapSupported"));
  EXPECT_TRUE(app().IapCanBuy()) << "the next call works";

  java_->Void(*callLog_, "throwNext", std::string("GetChannel"));
  EXPECT_EQ(app().channel(), std::nullopt);
  // QuitApp returns nothing, so its exception shows only in the log. The channel is read right
  // after it to prove that no pending exception spoils the next call.
  java_->Void(*callLog_, "throwNext", std::string("QuitApp"));
  app().QuitApp();
  EXPECT_EQ(app().channel(), QJApplication::Channel::android_googleplay);
  // The first exception, the two later ones, and the empty channel's.
  EXPECT_EQ(Errors().size(), 4u);
}

TEST_F(JniBridgeTest, AMethodOfNoSuchSignatureIsAnErrorNotACrash) {
  const auto bridge = java_->OpenClass("com.sorvik.UBridge");
  ASSERT_TRUE(bridge);
  // The signature is built from the C++ argument types, so the int 1 asks for
  // (ILjava/lang/String;)V. The method takes a boolean there and is not found.
  java_->Void(*bridge, "ShowBanner", 1, std::string("x"));  // the flag passed as an int
  java_->Void(*bridge, "NoSuchMethod");
  EXPECT_FALSE(java_->OpenClass("com.sorvik.Missing"));
  const std::vector<std::string> errors = Errors();
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_THAT(errors[0], ::testing::HasSubstr("NoSuchMethodError"));
  EXPECT_THAT(errors[0], ::testing::HasSubstr("(ILjava/lang/String;)V"));
  EXPECT_THAT(JavaSaw(), IsEmpty());
  // No answer was set for this method, so false is what the Java side gives by itself.
  EXPECT_TRUE(app().IsIncentivizedAdAvailableForTag("x") == false);  // calls go on working
}

TEST_F(JniBridgeTest, TextsOutsideTheBasicPlaneSurviveBothWays) {
  // The emoji lies above U+FFFF. Java's UTF-16 needs two units for it, and modified UTF-8 writes
  // those as two three-byte sequences instead of the four bytes of standard UTF-8.
  Answer("GetUDID", "玩家🎮");
  EXPECT_EQ(app().udid(), "玩家🎮");
  // The Java side counts code points: two ideographs, a space and the gift make 4, and the hash
  // sign with the gamepad makes 2.
  app().FBShareText("礼物 🎁", "#🎮", nullptr);
  // Two code points per emoji would show a text that crossed as modified UTF-8.
  EXPECT_THAT(JavaSaw(), ElementsAre("GetUDID()", R"(FBShareText("礼物 🎁"#4,"#🎮"#2))"));
}

}  // namespace
