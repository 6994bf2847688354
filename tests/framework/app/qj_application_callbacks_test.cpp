// The native side's answers, delivered as engine messages to "__qjapplication__": each logs
// its line and raises its event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/audio_system.hpp"
#include "framework/app/qj_application.hpp"
#include "tests/framework/app/app_test_world.hpp"

namespace {

using ::testing::ElementsAre;

// Plays the part of the native side against a started application. Send finds the object by its
// name and delivers a message with an optional argument, while the tests subscribe to the
// application's events and compare what was raised, and what was logged, with the message sent.
class CallbackTest : public ::testing::Test {
 protected:
  // The world is declared before app_ and is therefore built first, which the initializer relies
  // on. The log is emptied after the start so that just the callbacks' lines are counted.
  CallbackTest() : app_(a_.StartWithoutScene()) { a_.log.Clear(); }

  void Send(const char* message, engine::MessageArg arg = {}) {
    a_.world().Find("__qjapplication__")->SendMessage(message, arg);
  }

  app_test::AppWorld a_;
  GameApplication* app_;
};

TEST_F(CallbackTest, AdReportsLogRaiseTheirEventsAndSetTheRewardFlag) {
  struct Case {
    const char* message;
    // A pointer to member lets each row name the event its message must raise.
    Multicast<> QJApplication::*event;
    std::optional<bool> rewardFlag;  // none: unchanged
  };
  const Case cases[] = {
      {"callback_bannerWasClicked", &QJApplication::onBannerWasClicked, std::nullopt},
      {"callback_didShowAdWithTag", &QJApplication::onDidShowAd, false},
      {"callback_didCompleteAdWithTag", &QJApplication::onDidCompleteAdRewards, true},
      {"callback_didFailToCompleteAdWithTag", &QJApplication::onDidCompleteAdRewardsFailed, false},
      {"callback_didHideAdWithTag", &QJApplication::onDidHideAd, std::nullopt},
      {"callback_didClickAdWithTag", &QJApplication::onADWasClicked, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    int raised = 0;
    (app_->*c.event) += [&] { ++raised; };
    // Starts the flag at the opposite of the expected value so that a change is visible: true
    // where false is expected, false where true is. Where the flag must stay untouched it starts
    // true and is compared with its value before the message.
    app_->HasGettedADRewards = !c.rewardFlag.value_or(false);
    const bool before = app_->HasGettedADRewards;
    Send(c.message, std::string("video"));
    EXPECT_EQ(raised, 1);
    // The tag is appended to the message name with nothing between them.
    EXPECT_EQ(a_.log.Count(std::string("NAV-") + c.message + "video"), 1);
    EXPECT_EQ(app_->HasGettedADRewards, c.rewardFlag.value_or(before));
  }
}

TEST_F(CallbackTest, ShowingAnAdMutesTheListenerUntilItIsHidden) {
  auto& audio = a_.world().Get<engine::AudioSystem>();
  Send("callback_didShowAdWithTag", std::string(""));
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.0f);
  Send("callback_didHideAdWithTag", std::string(""));
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
}

TEST_F(CallbackTest, PurchaseAnswersNameTheLastRequestedProduct) {
  std::vector<std::string> seen;
  app_->onIapPurchased += [&](bool ok, std::string id, std::string receipt) {
    seen.push_back((ok ? "ok " : "failed ") + id + " " + receipt);
  };
  // The native answer carries the receipt but no product id, so the application fills the id in
  // from the last request.
  app_->LastIapProductIdentifier = "pack_b";
  Send("callback_completeTransaction", std::string("r-1"));
  // Sent without an argument: the event then gets an empty receipt, hence the trailing space in
  // "failed pack_b ".
  Send("callback_failedTransaction");
  EXPECT_THAT(seen, ElementsAre("ok pack_b r-1", "failed pack_b "));
  EXPECT_EQ(a_.log.Count("NAV-callback_completeTransaction: [pack_b] receipt of 3 bytes"), 1) << "never the receipt itself";
  EXPECT_EQ(a_.log.Count("NAV-callback_failedTransaction"), 1);
}

TEST_F(CallbackTest, RestoresLoginsAndShares) {
  // One shared list for every event, so an event raised by the wrong message or in the wrong order
  // shows up.
  std::vector<std::string> seen;
  app_->onIapRestored += [&](std::string id) { seen.push_back("restored " + id); };
  app_->onIapRestoreFinished += [&] { seen.push_back("finished"); };
  app_->onIapRestoreFailed += [&] { seen.push_back("failed"); };
  app_->onFacebookLogin += [&](bool ok, std::string id) { seen.push_back((ok ? "login " : "no login ") + id); };
  app_->mShareCallback = [&](std::string result) { seen.push_back("share " + result); };
  Send("callback_restoreTransaction", std::string("gold_1"));
  Send("callback_restoreFinished");
  Send("callback_restoreFailed");
  Send("callback_completeFacebookLogin", std::string("u7"));
  // A failed login has no user id, so the handler receives false and an empty text.
  Send("callback_failedFacebookLogin");
  Send("callback_fbShareResult", std::string("1"));
  // The second answer arrives as well, so the share callback is kept after its first use.
  Send("callback_fbShareResult", std::string("0"));
  EXPECT_THAT(seen, ElementsAre("restored gold_1", "finished", "failed", "login u7", "no login ", "share 1",
                                "share 0"));
  EXPECT_EQ(a_.log.Count("NAV-callback_restoreTransaction:gold_1"), 1);
  EXPECT_EQ(a_.log.Count("NAV-callback_completeFacebookLogin"), 1) << "the user id is not logged";
  EXPECT_EQ(a_.log.Count("callback_fbShareResult :1"), 1);
}

}  // namespace
