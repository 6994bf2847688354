#pragma once
// The platform facade on the desktop, where there is no native bridge: each operation writes
// the log line a developer would look for (on the game channel, which start-up switches off)
// and records itself in the world's PlatformRecorder as {operation, its arguments as text;
// callbacks left out}. A form that only hands on to another form of the same operation does
// not record twice.
//
// Simulated outcomes (scriptable through the world's StandaloneScript):
//  - ads are available on a coin toss of the engine's random numbers, drawn anew each time;
//  - a rewarded video pays out at once, inside the call: completed(true) before it returns;
//  - a purchase succeeds at once (or when a test releases it) with an empty receipt; nothing is logged and
//    LastIapProductIdentifier is left alone;
//  - interstitials call their callback at once; restores answer "no list" at once.
// F5 reloads the active scene; the application object survives (it persists).
// The channel is android_googleplay and the device id "udid".
#include "framework/app/qj_application.hpp"

class QJApplicationStandaloneImp : public QJApplication {
 public:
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

  void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) override;
  void QuitApp() override;
  void RateByUrl() override;
  void RateInGame() override;
  bool CanRateInGame() override;
  // Only while vibration is on ("is_vibrate_on", default 1, not 0) is the call recorded, as
  // only then would a phone vibrate.
  void TapticImpact(TapticImpactType strength) override;
  void Share(const std::optional<std::string>& text, const std::string& imagePath) override;
  void FBShareText(const std::string& text, const std::string& hashTag, ShareCallback shareCallback) override;
  void FBShareImage(const std::string& hashTag, const std::string& imagePath, ShareCallback shareCallback) override;

  void SyncNetIapProducts() override;
  void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) override;
  void IapRestore(RestoreCallback callback) override;
  bool IapCanBuy() override;

  void KochavaCustomEvent(const std::string& eventName, const StringMap& parameters) override;
  void KochavaCustomEvent(const std::string& eventName, const std::string& key, const std::string& value) override;
  void KochavaCustomEvent(const std::string& eventName) override;
  void KochavaAdViewEvent(const std::string& value) override;
  // Recorded as {eventName} without parameters, {eventName, the bridge's parameter text} with.
  void AnalyticsCustom(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) override;
  void AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value) override;
  void AnalyticsCustom(const std::string& eventName) override;
  void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) override;

  void InitTessoryAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, int isPaid,
                                            AdCompleted callback) override;
  StringMap GetTessoryAdConfigWithPlacementID(const std::string& placementID) override;

  void RegisterLocalNotification() override;
  void AddLocalNotification(const std::string& notifiText, float waitSecond) override;
  void ClearAllLocalNotifications() override;

  std::optional<Channel> channel() override;
  std::string udid() override;
  bool FacebookHasAuthorized() override;
  std::string FacebookUserId() override;
  void FacebookLogin(LoginCallback callback) override;
  void FacebookLogout() override;

 protected:
  QJApplicationStandaloneImp() = default;
  void Update() override;

 private:
  bool CoinToss();
  void Log(const std::string& line);
  void InterstitialShown(const char* logName, const std::string& tag, bool tagged, AdCompleted completed);
  void RewardedShown(RewardedCompleted completed);
};
