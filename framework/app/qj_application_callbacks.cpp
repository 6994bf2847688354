// The native side's answers: each writes its log line, then raises its event.
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "framework/app/qj_application.hpp"

// Ties message names to member functions through two tables, one for callbacks that take text and
// one for those without an argument. The strings are the contract with the native side: a renamed
// method must keep its string, and a new callback needs a row here to be reachable by message.
void QJApplication::RegisterCallbackMessages() {
  using engine::MessageArg;
  using engine::MessageString;
  const std::pair<const char*, void (QJApplication::*)(const std::string&)> withText[] = {
      {"callback_bannerWasClicked", &QJApplication::callback_bannerWasClicked},
      {"callback_didCompleteAdWithTag", &QJApplication::callback_didCompleteAdWithTag},
      {"callback_didFailToCompleteAdWithTag", &QJApplication::callback_didFailToCompleteAdWithTag},
      {"callback_didShowAdWithTag", &QJApplication::callback_didShowAdWithTag},
      {"callback_didHideAdWithTag", &QJApplication::callback_didHideAdWithTag},
      {"callback_didClickAdWithTag", &QJApplication::callback_didClickAdWithTag},
      {"callback_restoreTransaction", &QJApplication::callback_restoreTransaction},
      {"callback_completeTransaction", &QJApplication::callback_completeTransaction},
      {"callback_completeFacebookLogin", &QJApplication::callback_completeFacebookLogin},
      {"callback_fbShareResult", &QJApplication::callback_fbShareResult},
      {"callback_updateProductIdentifiers", &QJApplication::callback_updateProductIdentifiers},
      {"callback_registerNotificationResult", &QJApplication::callback_registerNotificationResult},
  };
  // The member pointer is copied into the lambda because the table is local and gone when messages
  // arrive. The form "op = op" is needed because a structured binding could not be captured
  // directly before C++20.
  for (const auto& [name, op] : withText)
    RegisterMessage(name, [this, op = op](const MessageArg& arg) { (this->*op)(MessageString(arg)); });
  const std::pair<const char*, void (QJApplication::*)()> withoutArgument[] = {
      {"callback_restoreFailed", &QJApplication::callback_restoreFailed},
      {"callback_restoreFinished", &QJApplication::callback_restoreFinished},
      {"callback_failedTransaction", &QJApplication::callback_failedTransaction},
      {"callback_failedFacebookLogin", &QJApplication::callback_failedFacebookLogin},
      {"callback_registerNotification_launch", &QJApplication::callback_registerNotification_launch},
  };
  // The message argument is accepted and ignored, so whatever the sender attaches has no effect.
  for (const auto& [name, op] : withoutArgument)
    RegisterMessage(name, [this, op = op](const MessageArg&) { (this->*op)(); });
}

void QJApplication::callback_bannerWasClicked(const std::string& tag) {
  world().log().Info("NAV-callback_bannerWasClicked" + tag);
  onBannerWasClicked();
}

void QJApplication::callback_didCompleteAdWithTag(const std::string& tag) {
  world().log().Info("NAV-callback_didCompleteAdWithTag" + tag);
  // Set before the event is raised, so handlers already read the new value.
  HasGettedADRewards = true;
  onDidCompleteAdRewards();
}

void QJApplication::callback_didFailToCompleteAdWithTag(const std::string& tag) {
  world().log().Info("NAV-callback_didFailToCompleteAdWithTag" + tag);
  HasGettedADRewards = false;
  onDidCompleteAdRewardsFailed();
}

// Starts a new ad with a clean reward state. In the order show, complete, hide the flag goes
// false, true and stays true, so a handler of the hide event can still read whether this ad paid
// out. Without the reset, a reward from the previous ad would count for the next one.
void QJApplication::callback_didShowAdWithTag(const std::string& tag) {
  world().log().Info("NAV-callback_didShowAdWithTag" + tag);
  HasGettedADRewards = false;
  // The game is silenced before the handlers run, so a handler that sets the listener volume
  // itself has the last word.
  world().Get<engine::AudioSystem>().SetListenerVolume(0.0f);
  onDidShowAd();
}

// Ends the mute begun by callback_didShowAdWithTag by setting full volume. The reward flag is left
// alone here because its result is still wanted after the ad closes.
void QJApplication::callback_didHideAdWithTag(const std::string& tag) {
  world().log().Info("NAV-callback_didHideAdWithTag" + tag);
  world().Get<engine::AudioSystem>().SetListenerVolume(1.0f);
  onDidHideAd();
}

void QJApplication::callback_didClickAdWithTag(const std::string& tag) {
  world().log().Info("NAV-callback_didClickAdWithTag" + tag);
  onADWasClicked();
}

void QJApplication::callback_restoreFailed() {
  world().log().Info("NAV-callback_restoreFailed");
  onIapRestoreFailed();
}

void QJApplication::callback_restoreFinished() {
  world().log().Info("NAV-callback_restoreFinished");
  onIapRestoreFinished();
}

// Carries one product id per message, so restoring three products raises onIapRestored three
// times. The end of the restore is told separately, by callback_restoreFinished or
// callback_restoreFailed.
void QJApplication::callback_restoreTransaction(const std::string& productIdentifier) {
  world().log().Info("NAV-callback_restoreTransaction:" + productIdentifier);
  onIapRestored(productIdentifier);
}

// The message brings only the receipt, so the product id comes from LastIapProductIdentifier. That
// field must still hold the bought product when the answer arrives; with no value, handlers get an
// empty id.
void QJApplication::callback_completeTransaction(const std::string& receipt) {
  const std::string product = LastIapProductIdentifier.value_or("");
  // The receipt proves a payment: the log, which leaves the device in bug reports, gets its size only.
  world().log().Info("NAV-callback_completeTransaction: [" + product + "] receipt of " + std::to_string(receipt.size()) +
                     " bytes");
  onIapPurchased(true, product, receipt);
}

void QJApplication::callback_failedTransaction() {
  world().log().Info("NAV-callback_failedTransaction");
  // Shares its event with the successful purchase, so one handler sees both outcomes and must test
  // the first argument before using the receipt, which is empty here.
  onIapPurchased(false, LastIapProductIdentifier.value_or(""), "");
}

// The user id goes to the handlers but is kept out of the log line.
void QJApplication::callback_completeFacebookLogin(const std::string& userId) {
  world().log().Info("NAV-callback_completeFacebookLogin");
  onFacebookLogin(true, userId);
}

void QJApplication::callback_failedFacebookLogin() {
  world().log().Info("NAV-callback_failedFacebookLogin");
  onFacebookLogin(false, "");
}

void QJApplication::callback_fbShareResult(const std::string& result) {
  world().log().Info("callback_fbShareResult :" + result);
  // Calling an empty std::function throws std::bad_function_call, so a result with no callback set
  // is just logged.
  if (mShareCallback) mShareCallback(result);
}
