#pragma once
// The platform facade on Android: every operation is a static call on one of the native
// bridge's two Java classes, com.sorvik.UBridge (nearly all) and com.sorvik.AppActivity (the
// ad configuration), through the world's JavaBridge; the answers come back as the callback
// messages of QJApplication, delivered between frames.
//
// Flows that span answers:
//  - interstitials: shown only when available, else `completed` runs at once; after the hide
//    report `completed` runs (a hide handler registered once);
//  - rewarded videos: `completed(rewarded)` runs once, after the hide report: at once when the
//    completion (or failure) came first, else when it comes within the reward wait (scaled game
//    time, the named delayed call "onShowIncentivizedAdCompleted"), else at the end of the wait
//    with the reward flag as it stands. A new request replaces the callback of the last one;
//  - purchases: `callback` runs once, on the store's answer. While one purchase waits for its
//    answer a second is refused (its callback gets a failure at once), so an answer is never
//    credited to another product than the one paid for;
//  - the ad configuration, on the channel android_tessory only: the set-up's callback 1 s later.
#include <optional>

#include "engine/platform/java_calls.hpp"
#include "framework/app/qj_application.hpp"

class QJApplicationAndroidImp : public QJApplication {
 public:
  static constexpr const char* kUBridgeClass = "com.sorvik.UBridge";
  static constexpr const char* kAppActivityClass = "com.sorvik.AppActivity";
  static constexpr const char* kRewardedFinishCall = "onShowIncentivizedAdCompleted";
  static constexpr const char* kAdConfigCall = "OnTessoryAdConfigDelayCallback";
  static constexpr float kAdConfigDelay = 1.0f;

  using QJApplication::FBShareImage;
  using QJApplication::Share;

  void ShowBanner(bool isTop, const std::string& tag) override;
  void ShowBanner(bool isTop) override;
  void ShowBannerNoRemote(bool isTop) override;
  void HideBanner() override;

  void ShowInterstitialAd(AdCompleted completed) override;
  void ShowInterstitialAd() override;
  void ShowInterstitialAdForTag(const std::string& tag, AdCompleted completed) override;
  void ShowInterstitialAdForTag(const std::string& tag) override;
  bool IsInterstitialAdAvailable() override;
  bool IsInterstitialAdAvailableForTag(const std::string& tag) override;

  void ShowStaticInterstitialAd(AdCompleted completed) override;
  void ShowStaticInterstitialAd() override;
  void ShowStaticInterstitialAdForTag(const std::string& tag, AdCompleted completed) override;
  void ShowStaticInterstitialAdForTag(const std::string& tag) override;
  bool IsStaticInterstitialAdAvailable() override;
  bool IsStaticInterstitialAdAvailableForTag(const std::string& tag) override;

  void ShowIncentivizedAd(RewardedCompleted completed, float maxWaitingtimeForRewards) override;
  void ShowIncentivizedAd(RewardedCompleted completed) override;
  void ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed,
                                float maxWaitingtimeForRewards) override;
  void ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed) override;
  bool IsIncentivizedAdAvailable() override;
  bool IsIncentivizedAdAvailableForTag(const std::string& tag) override;

  void ShowGifAds(int x, int y, int rotate, float scale) override;
  void HideGifAds() override;

  void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
  void QuitApp() override;
  void RateByUrl() override;
  void RateInGame() override;
  bool CanRateInGame() override;
  // Nothing while vibration is off ("is_vibrate_on" 0; absent reads as on).
  void TapticImpact(TapticImpactType strength) override;
  // The text is not passed on: "Share" takes the picture's path alone.
  void Share(const std::optional<std::string>& text, const std::string& imagePath) override;
  void FBShareText(const std::string& text, const std::string& hashTag, ShareCallback shareCallback) override;
  void FBShareImage(const std::string& hashTag, const std::string& imagePath, ShareCallback shareCallback) override;

  // The catalogue's product ids, each followed by "#%#", to the store (when it can sell).
  void SyncNetIapProducts() override;
  void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) override;
  // Answers "no list" at once (nothing is asked of the store), or nothing with purchases off.
  void IapRestore(RestoreCallback callback) override;
  bool IapCanBuy() override;

  void KochavaCustomEvent(const std::string& eventName, const StringMap& parameters) override;
  void KochavaCustomEvent(const std::string& eventName, const std::string& key, const std::string& value) override;
  void KochavaCustomEvent(const std::string& eventName) override;
  void KochavaAdViewEvent(const std::string& value) override;
  // "AnalyticsCustom"(eventName, the parameter text "k,v,k,v"; null without parameters).
  void AnalyticsCustom(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) override;
  void AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value) override;
  void AnalyticsCustom(const std::string& eventName) override;
  void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) override;
  void UmengLevelStart(const std::string& level) override;
  void UmengLevelFail(const std::string& level) override;
  void UmengLevelFinish(const std::string& level) override;
  void UmengSetUserLevel(int levelNo) override;
  void ReYunTrackEvent(const std::string& eventName) override;

  void InitTessoryAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, int isPaid,
                                            AdCompleted callback) override;
  StringMap GetTessoryAdConfigWithPlacementID(const std::string& placementID) override;

  // The schedule's notifications are not shown on Android.
  void RegisterLocalNotification() override {}
  void AddLocalNotification(const std::string& /*notifiText*/, float /*waitSecond*/) override {}
  void ClearAllLocalNotifications() override {}

  bool leaderboardSupported() override;
  void ReportScoreToLeaderboard(long long score, const std::string& boardId) override;
  // The three answer whether the platform supports leaderboards, asked again after the call.
  bool ShowLeaderboard() override;
  bool ShowAchievements() override;
  bool ReportAchievement(long long score, const std::string& boardId) override;

  // "GetChannel", asked on every read; a name of no channel is logged and gives nothing.
  std::optional<Channel> channel() override;
  std::string udid() override;
  void Login() override;
  // Not offered on Android: each logs its error and answers false, "" or nothing.
  bool FacebookHasAuthorized() override;
  std::string FacebookUserId() override;
  void FacebookLogin(LoginCallback callback) override;
  void FacebookLogout() override;

 protected:
  QJApplicationAndroidImp() = default;
  // Opens the two Java classes, then runs the facade's creation step.
  void Awake() override;

  // ---- fields, as the native side's flows keep them
  std::optional<engine::JavaClass> mJavaClassUBridge;
  std::optional<engine::JavaClass> mJavaClassAppActivity;
  AdCompleted _lastCompleteInterstitialAdCallback;
  AdCompleted _lastCompleteStaticInterstitialAdCallback;
  float _DelayCompleted = 0;
  RewardedCompleted _lastCompleteIncentivizedADCallback;
  PurchaseCallback _purchasedCallback;
  AdCompleted _onTessoryAdConfigDelayCallback;

 private:
  template <class... A>
  void CallUBridge(const char* method, const A&... args);
  template <class... A>
  bool AskUBridge(const char* method, const A&... args);
  template <class... A>
  std::string TextFromUBridge(const char* method, const A&... args);
  bool OnTessoryChannel();

  using HideHandler = void (QJApplicationAndroidImp::*)();
  void ShowInterstitialKind(bool available, const char* showMethod, const std::string& tag, AdCompleted completed,
                            AdCompleted& stored, HideHandler hidden);
  void InterstitialKindHidden(HideHandler hidden, const AdCompleted& stored);
  void RemoveIncentivizedHandlers();

  void OnInterstitialHidden();
  void OnStaticInterstitialHidden();
  void OnIncentivizedAdHidden();
  void OnIncentivizedAdCompleted();
  void onShowIncentivizedAdCompleted();
  void OnPurchased(bool success, std::string productId, std::string receipt);
  void NotOnAndroid(const char* operation);

  std::shared_ptr<engine::JavaCalls> java_;
  bool purchasePending_ = false;
};
