/*
 * Carries out the application's platform operations on Android by calling static-style methods on
 * two Java classes opened in Awake. Most operations pass through three small helpers that do
 * nothing, or answer false or an empty text, when the bridge or class is absent. Ads and purchases
 * finish later through events: a request stores its callback, registers a handler and calls Java,
 * and the handler takes itself off and runs the callback. Remote switches decide whether ads and
 * purchases are offered at all.
 */
#include "framework/app/android/qj_application_android_imp.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "framework/app/ad_config.hpp"

namespace {

constexpr const char* kDefaultBannerTag = "Banner";
constexpr const char* kDefaultInterstitialTag = "Interstitial";
constexpr const char* kDefaultStaticInterstitialTag = "StaticInterstitial";
constexpr const char* kDefaultIncentivizedTag = "";

}  // namespace

void QJApplicationAndroidImp::Awake() {
  // The bridge and both classes are fetched before the base Awake, so platform operations reached
  // from there already find them.
  java_ = world().Get<engine::JavaBridge>().calls;
  if (java_) {
    mJavaClassUBridge = java_->OpenClass(kUBridgeClass);
    mJavaClassAppActivity = java_->OpenClass(kAppActivityClass);
  } else {
    world().log().Error("QJApplicationAndroidImp: no Java bridge; the platform's operations do nothing");
  }
  QJApplication::Awake();
}

// A class that could not be opened (logged by the bridge) makes its calls do nothing.
template <class... A>
void QJApplicationAndroidImp::CallUBridge(const char* method, const A&... args) {
  if (java_ && mJavaClassUBridge) java_->Void(*mJavaClassUBridge, method, args...);
}
template <class... A>
bool QJApplicationAndroidImp::AskUBridge(const char* method, const A&... args) {
  // No bridge reads as a plain no, so availability checks fail and callers take their "not
  // available" path.
  return java_ && mJavaClassUBridge && java_->Boolean(*mJavaClassUBridge, method, args...);
}
template <class... A>
std::string QJApplicationAndroidImp::TextFromUBridge(const char* method, const A&... args) {
  return java_ && mJavaClassUBridge ? java_->String(*mJavaClassUBridge, method, args...) : std::string();
}

// ---- banners

void QJApplicationAndroidImp::ShowBanner(bool isTop, const std::string& tag) {
  // Two remote switches must both be on here: one for ads in general and one for banners.
  // ShowBannerNoRemote skips the banner switch but still honours the general one.
  if (!CanAdsByRemote || !CanShowBannerRemote) return;
  CallUBridge("ShowBanner", isTop, tag);
}
void QJApplicationAndroidImp::ShowBanner(bool isTop) { ShowBanner(isTop, kDefaultBannerTag); }
void QJApplicationAndroidImp::ShowBannerNoRemote(bool isTop) {
  if (!CanAdsByRemote) return;
  CallUBridge("ShowBanner", isTop, std::string(kDefaultBannerTag));
}
// Hiding ignores the remote switches, so a banner already on screen can be removed after ads are
// switched off.
void QJApplicationAndroidImp::HideBanner() { CallUBridge("HideBanner"); }

// ---- interstitials: the hide handler is registered once and removes itself

void QJApplicationAndroidImp::ShowInterstitialAd(AdCompleted completed) {
  ShowInterstitialAdForTag(kDefaultInterstitialTag, std::move(completed));
}
void QJApplicationAndroidImp::ShowInterstitialAd() { ShowInterstitialAdForTag(kDefaultInterstitialTag); }
// Both kinds of interstitial: shown only when available (else `completed` at once), each with
// its own stored callback and its own hide handler, registered once.
void QJApplicationAndroidImp::ShowInterstitialKind(bool available, const char* showMethod, const std::string& tag,
                                                   AdCompleted completed, AdCompleted& stored, HideHandler hidden) {
  // With no ad to show, the callback runs inside this call, before it returns. Callers must be
  // ready for that as well as for the later call after a hide.
  if (!available) {
    if (completed) completed();
    return;
  }
  // Removing an equal handler before adding it keeps a single registration when a second ad is
  // requested before the first hide arrived. Otherwise one hide would run the callback twice.
  const Handler<> handler(this, hidden);
  onDidHideAd -= handler;
  onDidHideAd += handler;
  // Stored before Java is called, so a hide that arrives during the call already finds its
  // callback.
  stored = std::move(completed);
  CallUBridge(showMethod, tag);
}

// The hide handler takes itself off; the stored callback stays.
void QJApplicationAndroidImp::InterstitialKindHidden(HideHandler hidden, const AdCompleted& stored) {
  // Comes off before the callback runs, so later hides, for example of a rewarded video, do not
  // reach this handler until another ad of this kind is shown.
  onDidHideAd -= Handler<>(this, hidden);
  if (stored) stored();
}

// The availability test includes the remote ad switch, so with ads switched off the callback runs
// at once and Java is not asked to show anything.
void QJApplicationAndroidImp::ShowInterstitialAdForTag(const std::string& tag, AdCompleted completed) {
  ShowInterstitialKind(IsInterstitialAdAvailableForTag(tag), "ShowInterstitialAdForTag", tag, std::move(completed),
                       _lastCompleteInterstitialAdCallback, &QJApplicationAndroidImp::OnInterstitialHidden);
}
void QJApplicationAndroidImp::ShowInterstitialAdForTag(const std::string& tag) {
  ShowInterstitialAdForTag(tag, AdCompleted{});
}
bool QJApplicationAndroidImp::IsInterstitialAdAvailable() {
  return IsInterstitialAdAvailableForTag(kDefaultInterstitialTag);
}
bool QJApplicationAndroidImp::IsInterstitialAdAvailableForTag(const std::string& tag) {
  return CanAdsByRemote && AskUBridge("IsInterstitialAdAvailableForTag", tag);
}
// Passes its own address, which must be the method registered by ShowInterstitialAdForTag, or the
// removal would not match.
void QJApplicationAndroidImp::OnInterstitialHidden() {
  InterstitialKindHidden(&QJApplicationAndroidImp::OnInterstitialHidden, _lastCompleteInterstitialAdCallback);
}

void QJApplicationAndroidImp::ShowStaticInterstitialAd(AdCompleted completed) {
  ShowStaticInterstitialAdForTag(kDefaultStaticInterstitialTag, std::move(completed));
}
void QJApplicationAndroidImp::ShowStaticInterstitialAd() {
  ShowStaticInterstitialAdForTag(kDefaultStaticInterstitialTag);
}
// Uses its own callback member and hide handler, so a request for a static interstitial does not
// overwrite the callback of an ordinary one.
void QJApplicationAndroidImp::ShowStaticInterstitialAdForTag(const std::string& tag, AdCompleted completed) {
  ShowInterstitialKind(IsStaticInterstitialAdAvailableForTag(tag), "ShowStaticInterstitialAdForTag", tag,
                       std::move(completed), _lastCompleteStaticInterstitialAdCallback,
                       &QJApplicationAndroidImp::OnStaticInterstitialHidden);
}
void QJApplicationAndroidImp::ShowStaticInterstitialAdForTag(const std::string& tag) {
  ShowStaticInterstitialAdForTag(tag, AdCompleted{});
}
bool QJApplicationAndroidImp::IsStaticInterstitialAdAvailable() {
  return IsStaticInterstitialAdAvailableForTag(kDefaultStaticInterstitialTag);
}
bool QJApplicationAndroidImp::IsStaticInterstitialAdAvailableForTag(const std::string& tag) {
  return CanAdsByRemote && AskUBridge("IsStaticInterstitialAdAvailableForTag", tag);
}
void QJApplicationAndroidImp::OnStaticInterstitialHidden() {
  InterstitialKindHidden(&QJApplicationAndroidImp::OnStaticInterstitialHidden,
                         _lastCompleteStaticInterstitialAdCallback);
}

// ---- rewarded videos

void QJApplicationAndroidImp::ShowIncentivizedAd(RewardedCompleted completed, float maxWaitingtimeForRewards) {
  ShowIncentivizedAdForTag(kDefaultIncentivizedTag, std::move(completed), maxWaitingtimeForRewards);
}
void QJApplicationAndroidImp::ShowIncentivizedAd(RewardedCompleted completed) {
  ShowIncentivizedAd(std::move(completed), kDefaultRewardWait);
}
// Starts a rewarded video without asking whether one is available; callers check that with
// IsIncentivizedAdAvailableForTag. The wait is the longest time, after the video is hidden, that
// the reward answer may take before the callback runs anyway.
void QJApplicationAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed,
                                                       float maxWaitingtimeForRewards) {
  _lastCompleteIncentivizedADCallback = std::move(completed);
  _DelayCompleted = maxWaitingtimeForRewards;
  // Each handler registered exactly once, whatever an earlier request left behind.
  RemoveIncentivizedHandlers();
  onDidHideAd += Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdHidden);
  // Success and failure share one handler because both merely end the wait. The outcome itself is
  // read from HasGettedADRewards when the request finishes.
  onDidCompleteAdRewards += Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdCompleted);
  onDidCompleteAdRewardsFailed += Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdCompleted);
  // Drops a finish still scheduled by an earlier request, which would otherwise run the new
  // callback too early.
  CancelInvoke(kRewardedFinishCall);
  CallUBridge("ShowIncentivizedAdForTag", tag);
}
void QJApplicationAndroidImp::ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed) {
  ShowIncentivizedAdForTag(tag, std::move(completed), kDefaultRewardWait);
}
bool QJApplicationAndroidImp::IsIncentivizedAdAvailable() {
  return IsIncentivizedAdAvailableForTag(kDefaultIncentivizedTag);
}
bool QJApplicationAndroidImp::IsIncentivizedAdAvailableForTag(const std::string& tag) {
  return CanAdsByRemote && AskUBridge("IsIncentivizedAdAvailableForTag", tag);
}

// Hide and reward answer can come in either order. With a wait of 3, a hide first schedules the
// finish 3 seconds on, and an answer after 1 second finishes then. An answer first sets the wait
// to 0, and the hide finishes directly.
void QJApplicationAndroidImp::OnIncentivizedAdHidden() {
  // The completion may still be on its way: wait for it (on game time) before finishing.
  if (_DelayCompleted > 0) Invoke(kRewardedFinishCall, _DelayCompleted, [this] { onShowIncentivizedAdCompleted(); });
  else onShowIncentivizedAdCompleted();
}

void QJApplicationAndroidImp::OnIncentivizedAdCompleted() {
  // A scheduled finish means the video is already hidden, so the answer was the last thing
  // missing. It is cancelled first, or the callback would run a second time when the delay ends.
  if (IsInvoking(kRewardedFinishCall)) {
    CancelInvoke(kRewardedFinishCall);
    onShowIncentivizedAdCompleted();
  } else {
    _DelayCompleted = 0;  // the coming hide finishes at once
  }
}

// Used both before registering and when finishing, so the three removals must match the three
// registrations in ShowIncentivizedAdForTag.
void QJApplicationAndroidImp::RemoveIncentivizedHandlers() {
  onDidHideAd -= Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdHidden);
  onDidCompleteAdRewards -= Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdCompleted);
  onDidCompleteAdRewardsFailed -= Handler<>(this, &QJApplicationAndroidImp::OnIncentivizedAdCompleted);
}

// The single end point of a rewarded request, reached from the hide, the answer or the elapsed
// wait. The handlers come off before the callback, so a late answer to this request finds no
// listener. The callback receives the reward flag as it stands at this moment.
void QJApplicationAndroidImp::onShowIncentivizedAdCompleted() {
  RemoveIncentivizedHandlers();
  if (_lastCompleteIncentivizedADCallback) _lastCompleteIncentivizedADCallback(HasGettedADRewards);
}

// ---- animated ads, mail, rating, vibration, sharing

void QJApplicationAndroidImp::ShowGifAds(int x, int y, int rotate, float scale) {
  CallUBridge("ShowGifAds", x, y, rotate, scale);
}
void QJApplicationAndroidImp::HideGifAds() { CallUBridge("HideGifAds"); }
void QJApplicationAndroidImp::SendEmail(const std::string& subject, const std::string& recipients,
                                        const std::string& emailBody) {
  CallUBridge("SendEmail", subject, recipients, emailBody);
}
void QJApplicationAndroidImp::QuitApp() { CallUBridge("QuitApp"); }
void QJApplicationAndroidImp::RateByUrl() { CallUBridge("RateByUrl"); }
// Writes a log line and does nothing else; CanRateInGame accordingly answers false, which lets
// callers choose RateByUrl.
void QJApplicationAndroidImp::RateInGame() { world().log().Info("未提供内评价"); }
bool QJApplicationAndroidImp::CanRateInGame() { return false; }
void QJApplicationAndroidImp::TapticImpact(TapticImpactType strength) {
  // The setting counts as on until a 0 is stored, because a missing entry reads as 1.
  if (world().prefs().GetInt("is_vibrate_on", 1) == 0) return;
  CallUBridge("TapticImpact", static_cast<int>(strength));
}
// The text is not forwarded; Java receives the image path alone.
void QJApplicationAndroidImp::Share(const std::optional<std::string>& /*text*/, const std::string& imagePath) {
  CallUBridge("Share", imagePath);
}
void QJApplicationAndroidImp::FBShareText(const std::string& text, const std::string& hashTag,
                                          ShareCallback shareCallback) {
  // Text and image shares use the same callback member, so a newer share replaces the callback of
  // one still open.
  mShareCallback = std::move(shareCallback);
  CallUBridge("FBShareText", text, hashTag);
}
void QJApplicationAndroidImp::FBShareImage(const std::string& hashTag, const std::string& imagePath,
                                           ShareCallback shareCallback) {
  mShareCallback = std::move(shareCallback);
  CallUBridge("FBShareImage", hashTag, imagePath);
}

// ---- store

void QJApplicationAndroidImp::SyncNetIapProducts() {
  // Sends nothing when purchases are switched off remotely or the store is reported as
  // unsupported.
  if (!IapCanBuy()) return;
  std::string ids;
  for (const IapProduct& product : IapProdcutsMap()) {
    ids += product.productId;
    // The separator follows every id, the last one included, so Java receives a trailing
    // separator.
    ids += kIapSeparator;
  }
  if (!ids.empty()) CallUBridge("SyncNetIapProducts", ids);
}

void QJApplicationAndroidImp::IapBuy(const std::string& productIdentifier, PurchaseCallback callback) {
  // With purchases switched off remotely the request ends here and the callback is not called.
  if (!CanIapByRemote) return;
  if (purchasePending_) {
    // The store answers without naming the product: a second request now would credit the
    // first one's answer to this product.
    world().log().Warning("IapBuy: [" + LastIapProductIdentifier.value_or("") + "] still waits for the store; [" +
                          productIdentifier + "] refused");
    // The refusal is reported to the new caller at once, with an empty receipt. The pending
    // product and its callback stay as they are.
    if (callback) callback(false, productIdentifier, "");
    return;
  }
  LastIapProductIdentifier = productIdentifier;
  _purchasedCallback = std::move(callback);
  // Set before Java is asked, so an answer arriving during RequestBuy clears the flag for good
  // instead of having it set again afterwards.
  purchasePending_ = true;
  const Handler<bool, std::string, std::string> purchased(this, &QJApplicationAndroidImp::OnPurchased);
  // Removed and added again, so an answer is handled once even if a registration was left over.
  onIapPurchased -= purchased;
  onIapPurchased += purchased;
  CallUBridge("RequestBuy", productIdentifier);
}

void QJApplicationAndroidImp::OnPurchased(bool success, std::string productId, std::string receipt) {
  onIapPurchased -= Handler<bool, std::string, std::string>(this, &QJApplicationAndroidImp::OnPurchased);
  // The pending state is cleared before the callback runs, so the callback may start the next
  // purchase without being refused.
  purchasePending_ = false;
  // Moved into a local first: a purchase started by the callback stores its own callback in the
  // member, and this one must stay alive until it returns. The member is then set to null because
  // a moved-from function has no defined content.
  PurchaseCallback callback = std::move(_purchasedCallback);
  _purchasedCallback = nullptr;
  if (callback) callback(success, std::move(productId), std::move(receipt));
}

void QJApplicationAndroidImp::IapRestore(RestoreCallback callback) {
  // Restoring involves no Java call: the callback gets an empty optional immediately, provided
  // purchases are switched on remotely.
  if (callback && CanIapByRemote) callback(std::nullopt);
}
bool QJApplicationAndroidImp::IapCanBuy() { return CanIapByRemote && AskUBridge("IsIapSupported"); }

// ---- analytics

void QJApplicationAndroidImp::KochavaCustomEvent(const std::string&, const StringMap&) {}
// The Kochava operations have empty bodies, so these events do not leave the application on
// Android.
void QJApplicationAndroidImp::KochavaCustomEvent(const std::string&, const std::string&, const std::string&) {}
void QJApplicationAndroidImp::KochavaCustomEvent(const std::string&) {}
void QJApplicationAndroidImp::KochavaAdViewEvent(const std::string&) {}

void QJApplicationAndroidImp::AnalyticsCustom(const std::string& eventName,
                                              const std::optional<AnalyticsParameters>& parameters) {
  std::optional<std::string> text;  // null without parameters; "" for an empty list
  if (parameters) text = AnalyticsParameterText(*parameters);
  CallUBridge("AnalyticsCustom", eventName, text);
}
void QJApplicationAndroidImp::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                              const AnalyticsValue& value) {
  // Naming the optional type selects the overload above. A key "level" with the value 3 is sent as
  // "level,3".
  AnalyticsCustom(eventName, std::optional<AnalyticsParameters>(AnalyticsParameters{{key, value}}));
}
void QJApplicationAndroidImp::AnalyticsCustom(const std::string& eventName) {
  // Passes an empty optional, not an empty list, so the bridge gets null for the parameter text.
  AnalyticsCustom(eventName, std::optional<AnalyticsParameters>());
}
void QJApplicationAndroidImp::AnalyticsCustomSingleParam(const std::string& eventName,
                                                         const AnalyticsValue& parameter) {
  // Sends the bare value text without a key, through a Java method of its own.
  CallUBridge("AnalyticsCustomSingleParam", eventName, AnalyticsValueText(parameter));
}
void QJApplicationAndroidImp::UmengLevelStart(const std::string& level) { CallUBridge("UmengLevelStart", level); }
void QJApplicationAndroidImp::UmengLevelFail(const std::string& level) { CallUBridge("UmengLevelFail", level); }
void QJApplicationAndroidImp::UmengLevelFinish(const std::string& level) { CallUBridge("UmengLevelFinish", level); }
void QJApplicationAndroidImp::UmengSetUserLevel(int levelNo) { CallUBridge("UmengSetUserLevel", levelNo); }
void QJApplicationAndroidImp::ReYunTrackEvent(const std::string& eventName) {
  CallUBridge("ReYunTrackEvent", eventName);
}

// ---- ad configuration, on the channel android_tessory only

bool QJApplicationAndroidImp::OnTessoryChannel() { return channel() == Channel::android_tessory; }

void QJApplicationAndroidImp::InitTessoryAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                                   bool completeTask, int isPaid,
                                                                   AdCompleted callback) {
  // On other channels the request is dropped together with its callback. An unrecognised channel
  // compares unequal as well, because an empty optional equals no value.
  if (!OnTessoryChannel()) return;
  if (java_ && mJavaClassAppActivity)
    java_->Void(*mJavaClassAppActivity, "InitTessoryAdConfigWithGameAccountId", gameAccountId, completeTask, isPaid,
                std::string(), std::string(), -1);
  // The callback is tied to the delay, not to an answer from Java, so it tells the caller that the
  // waiting time is over and nothing about the result.
  _onTessoryAdConfigDelayCallback = std::move(callback);
  // A second request restarts the wait. The member holds the newest callback alone, so the earlier
  // one does not run once it has been replaced.
  CancelInvoke(kAdConfigCall);
  Invoke(kAdConfigCall, kAdConfigDelay, [this] {
    if (_onTessoryAdConfigDelayCallback) _onTessoryAdConfigDelayCallback();
  });
}

QJApplication::StringMap QJApplicationAndroidImp::GetTessoryAdConfigWithPlacementID(const std::string& placementID) {
  // Gives an empty map in the same way as ParseAdConfig does for unusable text, so callers need
  // handle just one failure form.
  if (!OnTessoryChannel() || !java_ || !mJavaClassAppActivity) return {};
  return ParseAdConfig(java_->String(*mJavaClassAppActivity, "GetTessoryAdConfigWithPlacementID", placementID));
}

// ---- leaderboards and achievements

bool QJApplicationAndroidImp::leaderboardSupported() { return AskUBridge("IsLeaderboardSupported"); }
void QJApplicationAndroidImp::ReportScoreToLeaderboard(long long score, const std::string& boardId) {
  CallUBridge("ReportScoreToLeaderboard", score, boardId);
}
// The result says whether leaderboards are supported, not whether one was opened; the show request
// is sent either way. The two achievement methods answer in the same manner.
bool QJApplicationAndroidImp::ShowLeaderboard() {
  CallUBridge("ShowLeaderboard");
  return leaderboardSupported();
}
bool QJApplicationAndroidImp::ShowAchievements() {
  // Java's method name is singular, unlike this one, and is looked up as text, so renaming either
  // side needs care.
  CallUBridge("ShowAchievement");
  return leaderboardSupported();
}
bool QJApplicationAndroidImp::ReportAchievement(long long score, const std::string& boardId) {
  CallUBridge("ReportAchievement", score, boardId);
  return leaderboardSupported();
}

// ---- identity

std::optional<QJApplication::Channel> QJApplicationAndroidImp::channel() {
  const std::string name = TextFromUBridge("GetChannel");
  const std::optional<Channel> parsed = ChannelFromName(name);
  if (!parsed) world().log().Error("GetChannel: \"" + name + "\" names no channel");
  return parsed;
}
std::string QJApplicationAndroidImp::udid() { return TextFromUBridge("GetUDID"); }
void QJApplicationAndroidImp::Login() { CallUBridge("Login"); }

// Shared by the Facebook operations, which log an error and then return a neutral value such as
// false or an empty id.
void QJApplicationAndroidImp::NotOnAndroid(const char* operation) {
  world().log().Error(std::string(operation) + " is not implemented on Android");
}
bool QJApplicationAndroidImp::FacebookHasAuthorized() {
  NotOnAndroid("FacebookHasAuthorized");
  return false;
}
std::string QJApplicationAndroidImp::FacebookUserId() {
  NotOnAndroid("FacebookUserId");
  return {};
}
// The callback is neither stored nor called.
void QJApplicationAndroidImp::FacebookLogin(LoginCallback /*callback*/) { NotOnAndroid("FacebookLogin"); }
void QJApplicationAndroidImp::FacebookLogout() { NotOnAndroid("FacebookLogout"); }
