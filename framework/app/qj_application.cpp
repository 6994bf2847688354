/*
 * Brings the application object to life and supplies default bodies for the optional platform
 * operations. Construction hooks up the callback messages, and Awake then publishes the object in
 * the world's QJApplicationState, where Current finds it. The default operations turn their
 * arguments into text and hand them to Record, so they leave an entry in the world's
 * PlatformRecorder instead of acting on a device. The analytics forwarders and the picture
 * overloads of sharing end in pure virtual calls, so the platform's subclass decides what happens
 * with them.
 */
#include "framework/app/qj_application.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/platform_recorder.hpp"
#include "framework/audio/sound_components.hpp"
#include "framework/utils/kesto_utils.hpp"

// These spellings also form the folder name of the shipped catalogue and are what ChannelFromName
// compares with, so they must stay lower case.
const char* QJApplication::ChannelName(Channel channel) {
  switch (channel) {
    case Channel::ios_appstore: return "ios_appstore";
    case Channel::ios_tessory: return "ios_tessory";
    case Channel::android_googleplay: return "android_googleplay";
    case Channel::android_pormund: return "android_pormund";
    case Channel::android_tessory: return "android_tessory";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "android_googleplay";
}

std::optional<QJApplication::Channel> QJApplication::ChannelFromName(std::string_view name) {
  // Folds ASCII capitals only, independent of the locale. Just the given name passes through it:
  // "IOS_AppStore" matches because the known name is already lower case.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // A new channel has to be added to this list as well as to the switch, or its name gives
  // nullopt.
  for (Channel c : {Channel::ios_appstore, Channel::ios_tessory, Channel::android_googleplay, Channel::android_pormund,
                    Channel::android_tessory}) {
    const std::string_view known = ChannelName(c);
    // Equal lengths keep known[i] in range below and rule out prefixes: "ios" has 3 characters
    // against the 12 of "ios_appstore".
    if (known.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(name[i]) == known[i];
    if (same) return c;
  }
  return std::nullopt;
}

QJApplication* QJApplication::Current(engine::World& world) {
  QJApplicationState* state = world.TryGet<QJApplicationState>();
  return state ? state->current.get() : nullptr;
}

// The pure virtual SyncNetIapProducts has to wait for Awake, because a virtual call made in a
// constructor does not reach the subclass.
QJApplication::QJApplication() { RegisterCallbackMessages(); }

void QJApplication::Awake() {
  world().Get<QJApplicationState>().current = this;
  gameObject()->SetName(kObjectName);
  AddSoundComponents(*gameObject());
  // Before the switches are read: it sees their construction values.
  SyncNetIapProducts();
  const engine::RemoteSwitches& remote = world().services().remoteSwitches;
  // The second arguments repeat the construction values of the fields in the header; keep the two
  // in step.
  CanShowBannerRemote = remote.Get("EnableBanner", false);
  CanIapByRemote = remote.Get("CanIapByRemote", true);
  CanAdsByRemote = remote.Get("CanAdsByRemote", true);
  world().DontDestroyOnLoad(gameObject());
}

void QJApplication::Record(std::string name, std::vector<std::string> args) {
  world().Get<engine::PlatformRecorder>().Record(std::move(name), std::move(args));
}

// The scale uses the analytics formatter because std::to_string has a fixed six decimals and would
// write 0.5 as "0.500000".
void QJApplication::ShowGifAds(int x, int y, int rotate, float scale) {
  Record("ShowGifAds", {std::to_string(x), std::to_string(y), std::to_string(rotate), AnalyticsValueText(scale)});
}
void QJApplication::HideGifAds() { Record("HideGifAds"); }
void QJApplication::UmengLevelStart(const std::string& level) { Record("UmengLevelStart", {level}); }
void QJApplication::UmengLevelFail(const std::string& level) { Record("UmengLevelFail", {level}); }
void QJApplication::UmengLevelFinish(const std::string& level) { Record("UmengLevelFinish", {level}); }
void QJApplication::UmengSetUserLevel(int levelNo) { Record("UmengSetUserLevel", {std::to_string(levelNo)}); }
void QJApplication::GameLoad(const std::string& step) { Record("GameLoad", {step}); }
void QJApplication::HeEventTrack(const std::string& eventName, const AnalyticsParameters& parameters) {
  Record("HeEventTrack", {eventName, AnalyticsParameterText(parameters)});
}
void QJApplication::ReYunTrackEvent(const std::string& eventName) { Record("ReYunTrackEvent", {eventName}); }

bool QJApplication::leaderboardSupported() { return false; }
void QJApplication::LoginLeaderboard() { Record("LoginLeaderboard"); }
void QJApplication::ReportScoreToLeaderboard(long long score, const std::string& boardId) {
  Record("ReportScoreToLeaderboard", {std::to_string(score), boardId});
}
// Leaves an entry, yet answers false because this base has no game services to show.
bool QJApplication::ShowLeaderboard() {
  Record("ShowLeaderboard");
  return false;
}
bool QJApplication::ShowAchievements() {
  Record("ShowAchievements");
  return false;
}
bool QJApplication::ReportAchievement(long long score, const std::string& boardId) {
  Record("ReportAchievement", {std::to_string(score), boardId});
  return false;
}
void QJApplication::Login() { Record("Login"); }

void QJApplication::ForwardAnalyticsCustom(const std::string& eventName, const AnalyticsParameters& parameters) {
  AnalyticsCustom(eventName, std::optional<AnalyticsParameters>(parameters));
}

void QJApplication::ForwardAnalyticsCustom(const std::string& eventName, const std::string& key,
                                           const AnalyticsValue& value) {
  AnalyticsCustom(eventName, std::optional<AnalyticsParameters>(AnalyticsParameters{{key, value}}));
}

// Passes nullopt rather than an empty list, a difference the two-argument AnalyticsCustom keeps.
void QJApplication::ForwardAnalyticsCustom(const std::string& eventName) { AnalyticsCustom(eventName, std::nullopt); }

// ---- sharing a picture: through a file in the persistent data

std::optional<std::string> QJApplication::SaveShareImage(const Texture2D* image) {
  constexpr const char* kShareImage = "temp_share_image.png";
  const auto path = world().resources().PersistentPath(kShareImage);
  // The path is checked first, so no write is tried without a persistent location. Both calls take
  // the same file name, so the returned path is that of the picture just saved.
  if (!path || !KestoUtils::SaveTexture(image, kShareImage)) {
    world().log().Error("Share: the picture could not be written to temp_share_image.png; nothing shared");
    return std::nullopt;
  }
  return path->string();
}

void QJApplication::Share(const std::optional<std::string>& text, const Texture2D* image) {
  // The dereferenced path is a std::string, which selects the pure virtual overload and not this
  // one again.
  if (const std::optional<std::string> path = SaveShareImage(image)) Share(text, *path);
}

void QJApplication::FBShareImage(const std::string& hashTag, const Texture2D* image, ShareCallback shareCallback) {
  if (const std::optional<std::string> path = SaveShareImage(image)) FBShareImage(hashTag, *path, std::move(shareCallback));
}
