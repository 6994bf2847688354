/*
 * Answers each platform call locally, inside the call itself. Most methods first pass the
 * operation and its arguments as text to Record, then write a log line, then return or hand the
 * callback a fixed or scripted outcome. Outcomes that can vary come from the world's
 * StandaloneScript, whose Take falls back to CoinToss for availability and to AlwaysTrue for
 * rewards and purchases. Interstitial and rewarded forms end in two shared helpers, which run the
 * callback before logging. Callbacks run on the caller's stack, so a caller must be ready for
 * re-entry before it makes the call.
 */
#include "framework/app/qj_application_standalone_imp.hpp"

#include <utility>

#include "engine/core/world.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/input.hpp"
#include "framework/app/standalone_script.hpp"

namespace {

// Spells flags with a capital letter in records and log lines, so text compared with them must
// read "True" or "False". The result points at a literal and needs no freeing.
const char* FlagText(bool value) { return value ? "True" : "False"; }

// The fallback for rewards and purchases: without a scripted answer they succeed, and no random
// number is drawn.
bool AlwaysTrue() { return true; }

}  // namespace

void QJApplicationStandaloneImp::Update() {
  if (!world().Get<engine::Input>().GetKeyDown(engine::KeyCode::F5)) return;
  // A copy of the name is passed on, so it stays valid whatever the load does to the active scene.
  const std::string scene = world().activeSceneName();
  if (scene.empty()) {
    world().log().EngineWarning("F5: no active scene to reload");
    return;
  }
  world().Get<engine::SceneManager>().LoadScene(scene);
}

// Draws from the world's own random numbers, so each unscripted availability question also moves
// that sequence on for other users of it. A scripted answer draws nothing.
bool QJApplicationStandaloneImp::CoinToss() { return world().random().Range(0, 2) == 0; }

void QJApplicationStandaloneImp::Log(const std::string& line) { world().log().Info(line); }

// ---- banners

void QJApplicationStandaloneImp::ShowBanner(bool isTop, const std::string& tag) {
  // The three ways to show a banner end here, so each leaves one "ShowBanner" record with a
  // position flag and a tag. ShowBannerNoRemote therefore never appears under its own name.
  Record("ShowBanner", {FlagText(isTop), tag});
  Log("ShowBanner");
}
void QJApplicationStandaloneImp::ShowBanner(bool isTop) { ShowBanner(isTop, "banner"); }
void QJApplicationStandaloneImp::ShowBannerNoRemote(bool isTop) { ShowBanner(isTop, "banner"); }
void QJApplicationStandaloneImp::HideBanner() {
  Record("HideBanner");
  Log("HideBanner");
}

// ---- interstitials

void QJApplicationStandaloneImp::InterstitialShown(const char* logName, const std::string& tag, bool tagged,
                                                   AdCompleted completed) {
  // The callback runs before the log line, so anything it logs comes first. The separate tagged
  // flag keeps an empty tag apart from no tag: the first logs "ShowInterstitialAd:", the second
  // "ShowInterstitialAd".
  if (completed) completed();
  Log(tagged ? std::string(logName) + ":" + tag : std::string(logName));
}

// The forms with a callback do not ask about availability: the ad counts as shown and the callback
// runs even if the script says none is available.
void QJApplicationStandaloneImp::ShowInterstitialAd(AdCompleted completed) {
  Record("ShowInterstitialAd");
  InterstitialShown("ShowInterstitialAd", "", false, std::move(completed));
}
void QJApplicationStandaloneImp::ShowInterstitialAd() {
  // The question records itself too. With interstitialAvailable.next = {false, true}, the first
  // call records just IsInterstitialAdAvailable, the second records that and then
  // ShowInterstitialAd. The explicit AdCompleted{} selects the overload with a callback, rather
  // than this one again.
  if (IsInterstitialAdAvailable()) ShowInterstitialAd(AdCompleted{});
}
void QJApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag, AdCompleted completed) {
  Record("ShowInterstitialAdForTag", {tag});
  // The record names the ForTag operation, but the log uses the plain name with the tag behind it:
  // tag "level" logs "ShowInterstitialAd:level".
  InterstitialShown("ShowInterstitialAd", tag, true, std::move(completed));
}
void QJApplicationStandaloneImp::ShowInterstitialAdForTag(const std::string& tag) {
  if (IsInterstitialAdAvailableForTag(tag)) ShowInterstitialAdForTag(tag, AdCompleted{});
}
bool QJApplicationStandaloneImp::IsInterstitialAdAvailable() {
  Record("IsInterstitialAdAvailable");
  return world().Get<StandaloneScript>().interstitialAvailable.Take([this] { return CoinToss(); });
}
bool QJApplicationStandaloneImp::IsInterstitialAdAvailableForTag(const std::string& tag) {
  Record("IsInterstitialAdAvailableForTag", {tag});
  // Draws from the same scripted answers as the untagged question, whatever the tag, so a script
  // must list its answers in the order in which both kinds are asked.
  return world().Get<StandaloneScript>().interstitialAvailable.Take([this] { return CoinToss(); });
}

void QJApplicationStandaloneImp::ShowStaticInterstitialAd(AdCompleted completed) {
  Record("ShowStaticInterstitialAd");
  InterstitialShown("ShowStaticInterstitialAd", "", false, std::move(completed));
}
void QJApplicationStandaloneImp::ShowStaticInterstitialAd() {
  if (IsStaticInterstitialAdAvailable()) ShowStaticInterstitialAd(AdCompleted{});
}
void QJApplicationStandaloneImp::ShowStaticInterstitialAdForTag(const std::string& tag, AdCompleted completed) {
  Record("ShowStaticInterstitialAdForTag", {tag});
  InterstitialShown("ShowStaticInterstitialAd", tag, true, std::move(completed));
}
void QJApplicationStandaloneImp::ShowStaticInterstitialAdForTag(const std::string& tag) {
  if (IsStaticInterstitialAdAvailableForTag(tag)) ShowStaticInterstitialAdForTag(tag, AdCompleted{});
}
bool QJApplicationStandaloneImp::IsStaticInterstitialAdAvailable() {
  Record("IsStaticInterstitialAdAvailable");
  // Static interstitials have their own answers; scripting the ordinary ones leaves these on the
  // coin toss.
  return world().Get<StandaloneScript>().staticInterstitialAvailable.Take([this] { return CoinToss(); });
}
bool QJApplicationStandaloneImp::IsStaticInterstitialAdAvailableForTag(const std::string& tag) {
  Record("IsStaticInterstitialAdAvailableForTag", {tag});
  return world().Get<StandaloneScript>().staticInterstitialAvailable.Take([this] { return CoinToss(); });
}

// ---- rewarded videos: the reward comes inside the caller's own call

void QJApplicationStandaloneImp::RewardedShown(RewardedCompleted completed) {
  // The answer is taken before the callback runs and even when there is none, so each video uses
  // up one scripted answer. With next = {true, false}, a callback that shows a second video got
  // true itself, and the nested one gets false.
  const bool rewarded = world().Get<StandaloneScript>().incentivizedCompleted.Take(AlwaysTrue);
  if (completed) completed(rewarded);
  Log("ShowIncentivizedAd");
}

void QJApplicationStandaloneImp::ShowIncentivizedAd(RewardedCompleted completed, float maxWaitingtimeForRewards) {
  // The waiting time is recorded but nothing waits for it; the reward is decided in the same call.
  // Availability is not asked here either.
  Record("ShowIncentivizedAd", {AnalyticsValueText(maxWaitingtimeForRewards)});
  RewardedShown(std::move(completed));
}
void QJApplicationStandaloneImp::ShowIncentivizedAd(RewardedCompleted completed) {
  Record("ShowIncentivizedAd");
  RewardedShown(std::move(completed));
}
void QJApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed,
                                                          float maxWaitingtimeForRewards) {
  Record("ShowIncentivizedAdForTag", {tag, AnalyticsValueText(maxWaitingtimeForRewards)});
  RewardedShown(std::move(completed));
}
void QJApplicationStandaloneImp::ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed) {
  Record("ShowIncentivizedAdForTag", {tag});
  RewardedShown(std::move(completed));
}
bool QJApplicationStandaloneImp::IsIncentivizedAdAvailable() {
  Record("IsIncentivizedAdAvailable");
  return world().Get<StandaloneScript>().incentivizedAvailable.Take([this] { return CoinToss(); });
}
bool QJApplicationStandaloneImp::IsIncentivizedAdAvailableForTag(const std::string& tag) {
  Record("IsIncentivizedAdAvailableForTag", {tag});
  return world().Get<StandaloneScript>().incentivizedAvailable.Take([this] { return CoinToss(); });
}

// ---- the rest of the device

void QJApplicationStandaloneImp::SendEmail(const std::string& subject, const std::string& recipients,
                                           const std::string& emailBody) {
  Record("SendEmail", {subject, recipients, emailBody});
  Log("SendEmail: subject:" + subject + "  recipients:" + recipients + " emailBody:" + emailBody);
}
void QJApplicationStandaloneImp::QuitApp() {
  // Leaves its traces and returns; the process keeps running, so code after the call still
  // executes.
  Record("QuitApp");
  Log("QuitApp");
}
void QJApplicationStandaloneImp::RateByUrl() { Record("RateByUrl"); }
void QJApplicationStandaloneImp::RateInGame() { Record("RateInGame"); }
bool QJApplicationStandaloneImp::CanRateInGame() {
  Record("CanRateInGame");
  return false;
}
void QJApplicationStandaloneImp::TapticImpact(TapticImpactType strength) {
  if (world().prefs().GetInt("is_vibrate_on", 1) == 0) return;
  Record("TapticImpact", {TapticImpactTypeName(strength)});
}
void QJApplicationStandaloneImp::Share(const std::optional<std::string>& text, const std::string& imagePath) {
  // A missing text is recorded as an empty one, so the record cannot tell the two apart.
  Record("Share", {text.value_or(""), imagePath});
  Log(text.value_or("") + " -  " + imagePath);
}
void QJApplicationStandaloneImp::FBShareText(const std::string& text, const std::string& hashTag,
                                             ShareCallback shareCallback) {
  Record("FBShareText", {text, hashTag});
  Log("FBShareText: " + hashTag + " -  " + text);
  // Runs last, after the record and the log line, so a callback that looks at either finds this
  // share already there.
  if (shareCallback) shareCallback("1");
}
void QJApplicationStandaloneImp::FBShareImage(const std::string& hashTag, const std::string& imagePath,
                                              ShareCallback shareCallback) {
  Record("FBShareImage", {hashTag, imagePath});
  Log("FBShareImage: " + hashTag + " -  " + imagePath);
  if (shareCallback) shareCallback("1");
}

// ---- store

void QJApplicationStandaloneImp::SyncNetIapProducts() { Record("SyncNetIapProducts"); }
void QJApplicationStandaloneImp::IapBuy(const std::string& productIdentifier, PurchaseCallback callback) {
  Record("IapBuy", {productIdentifier});
  // Without a callback the purchase ends before an answer is taken, so it uses up no scripted one,
  // unlike a rewarded video.
  if (!callback) return;
  StandaloneScript& script = world().Get<StandaloneScript>();
  // Decided at the request, before the hold is looked at. With next = {false, true} and two held
  // purchases, the first later reports failure and the second success, even if the script has
  // changed in between.
  const bool success = script.purchaseSucceeds.Take(AlwaysTrue);
  if (script.holdPurchases) {
    // The stored closure owns the callback and copies of the result and product, because this
    // call's arguments are gone by the time the answer is delivered.
    script.heldPurchases.push_back([callback = std::move(callback), success, productIdentifier] {
      callback(success, productIdentifier, "");
    });
    // Must leave here: the callback has been moved into the queue and may no longer be called
    // below.
    return;
  }
  callback(success, productIdentifier, "");
}
void QJApplicationStandaloneImp::IapRestore(RestoreCallback callback) {
  Record("IapRestore");
  if (callback) callback(std::nullopt);
}
bool QJApplicationStandaloneImp::IapCanBuy() {
  Record("IapCanBuy");
  return false;
}

// ---- analytics

void QJApplicationStandaloneImp::KochavaCustomEvent(const std::string& eventName, const StringMap& parameters) {
  // Flattens the map into one list, name first, then each key followed by its value, in the map's
  // own order: {name, key1, value1, key2, value2}. A map with one pair gives the same record as
  // the key and value overload, and an empty map the same as the name alone.
  std::vector<std::string> args{eventName};
  for (const auto& [key, value] : parameters) {
    args.push_back(key);
    args.push_back(value);
  }
  Record("KochavaCustomEvent", std::move(args));
  Log("KochavaCustomEvent:" + eventName);
}
void QJApplicationStandaloneImp::KochavaCustomEvent(const std::string& eventName, const std::string& key,
                                                    const std::string& value) {
  Record("KochavaCustomEvent", {eventName, key, value});
  Log("KochavaCustomEvent:" + eventName);
}
void QJApplicationStandaloneImp::KochavaCustomEvent(const std::string& eventName) {
  Record("KochavaCustomEvent", {eventName});
  Log("KochavaCustomEvent:" + eventName);
}
void QJApplicationStandaloneImp::KochavaAdViewEvent(const std::string& value) {
  Record("KochavaAdViewEvent", {value});
  Log("KochavaAdViewEvent:" + value);
}

void QJApplicationStandaloneImp::AnalyticsCustom(const std::string& eventName,
                                                 const std::optional<AnalyticsParameters>& parameters) {
  // The log gets its own rendering, each pair as key:value and a space, while the record uses
  // AnalyticsParameterText. Absent and empty parameters log the same line, but an empty set is
  // still recorded with a second argument.
  std::string pairs;
  if (parameters)
    for (const auto& [key, value] : *parameters) pairs += key + ":" + AnalyticsValueText(value) + " ";
  if (parameters) Record("AnalyticsCustom", {eventName, AnalyticsParameterText(*parameters)});
  else Record("AnalyticsCustom", {eventName});
  Log("通用统计:" + eventName + " : " + pairs);
}
void QJApplicationStandaloneImp::AnalyticsCustom(const std::string& eventName, const std::string& key,
                                                 const AnalyticsValue& value) {
  const std::string text = AnalyticsValueText(value);
  // Key and value are joined with a comma into one argument, so this record has two entries where
  // the Kochava form with a key has three.
  Record("AnalyticsCustom", {eventName, key + "," + text});
  Log("通用统计:" + eventName + " key:" + key + " value:" + text);
}
void QJApplicationStandaloneImp::AnalyticsCustom(const std::string& eventName) {
  Record("AnalyticsCustom", {eventName});
  Log("通用统计:" + eventName);
}
void QJApplicationStandaloneImp::AnalyticsCustomSingleParam(const std::string& eventName,
                                                            const AnalyticsValue& parameter) {
  // The parameter goes into the record alone; the log line carries just the event name.
  Record("AnalyticsCustomSingleParam", {eventName, AnalyticsValueText(parameter)});
  Log("通用统计:" + eventName);
}

void QJApplicationStandaloneImp::InitTessoryAdConfigWithGameAccountId(const std::string& gameAccountId,
                                                                      bool completeTask, int isPaid,
                                                                      AdCompleted /*callback*/) {
  Record("InitTessoryAdConfigWithGameAccountId", {gameAccountId, FlagText(completeTask), std::to_string(isPaid)});
  Log("InitTessoryAdConfigWithGameAccountId:  gameAccountId:" + gameAccountId + "  completeTask:" +
      FlagText(completeTask) + "  isPaid:" + std::to_string(isPaid) + " ");
}
QJApplication::StringMap QJApplicationStandaloneImp::GetTessoryAdConfigWithPlacementID(const std::string& placementID) {
  Record("GetTessoryAdConfigWithPlacementID", {placementID});
  return {};
}

// ---- notifications

void QJApplicationStandaloneImp::RegisterLocalNotification() {
  Record("RegisterLocalNotification");
  Log("RegisterLocalNotification");
}
void QJApplicationStandaloneImp::AddLocalNotification(const std::string& notifiText, float waitSecond) {
  Record("AddLocalNotification", {notifiText, AnalyticsValueText(waitSecond)});
  // The record keeps the wait in seconds as passed, the log shows hours: 5400 seconds is recorded
  // as such and logged as 1.5 hours.
  Log("AddLocalNotification:" + notifiText + "  wait:" + AnalyticsValueText(waitSecond / 3600.0f) + "h");
}
void QJApplicationStandaloneImp::ClearAllLocalNotifications() {
  Record("ClearAllLocalNotifications");
  Log("ClearAllLocalNotifications");
}

// ---- identity

std::optional<QJApplication::Channel> QJApplicationStandaloneImp::channel() { return Channel::android_googleplay; }
std::string QJApplicationStandaloneImp::udid() { return "udid"; }
bool QJApplicationStandaloneImp::FacebookHasAuthorized() { return false; }
std::string QJApplicationStandaloneImp::FacebookUserId() { return "none"; }
void QJApplicationStandaloneImp::FacebookLogin(LoginCallback callback) {
  Record("FacebookLogin");
  // Login fails at once with the same "none" that FacebookUserId gives, in step with
  // FacebookHasAuthorized staying false.
  if (callback) callback(false, "none");
}
void QJApplicationStandaloneImp::FacebookLogout() { Record("FacebookLogout"); }
