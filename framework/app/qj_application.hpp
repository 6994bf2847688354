#pragma once
// The facade of every operation that needs the phone's platform: ads (banner, interstitial,
// static interstitial, rewarded video, animated ads), store purchases, analytics, vibration,
// sharing, rating, e-mail, leaderboards and achievements, login, the channel and device id,
// local notifications and quitting. It is the base of the application object, which persists
// across scene loads under the name "__qjapplication__"; the native side answers with engine
// messages addressed to that name (the callback_* operations below).
//
// Class line: QJApplication -> (the platform's implementation: QJApplicationStandaloneImp on
// the desktop) -> QJApplicationImp -> GameApplication.
//
// The creation step (Awake) names the object, adds the 2D and 3D sound components, syncs the
// store's products, reads the three remote switches and marks the object to persist. The
// first-frame and per-frame steps do nothing here.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "framework/app/analytics_parameters.hpp"
#include "framework/core/multicast.hpp"
#include "framework/platform/haptics.hpp"

namespace engine {
class World;
}

class QJApplication : public engine::Component {
 public:
  static constexpr const char* kObjectName = "__qjapplication__";

  using TapticImpactType = ::TapticImpactType;
  enum class Channel {
    ios_appstore = 0,
    ios_tessory = 1,
    android_googleplay = 2,
    android_pormund = 3,
    android_tessory = 4,
  };
  static const char* ChannelName(Channel channel);

  // One store product, keyed by productId.
  struct IapProduct {
    std::string price;  // as the store formats it
    std::string title;
    std::string productId;
    std::string description;
  };

  using AdCompleted = std::function<void()>;
  using RewardedCompleted = std::function<void(bool rewarded)>;
  using PurchaseCallback = std::function<void(bool success, std::string productId, std::string receipt)>;
  using RestoreCallback = std::function<void(std::optional<std::vector<std::string>> restored)>;
  using ShareCallback = std::function<void(std::string result)>;
  using LoginCallback = std::function<void(bool success, std::string userId)>;
  using StringMap = std::map<std::string, std::string>;

  static constexpr float kDefaultRewardWait = 2.0f;

  // The application object that ran its creation step last in this world, while it lives.
  static QJApplication* Current(engine::World& world);

  // ---- events, raised by the callback messages
  Multicast<> onBannerWasClicked, onADWasClicked, onDidShowAd, onDidHideAd, onDidCompleteAdRewards,
      onDidCompleteAdRewardsFailed;
  Multicast<bool, std::string, std::string> onIapPurchased;  // success, product id, receipt
  Multicast<std::string> onIapRestored;                      // one restored product id
  Multicast<> onIapRestoreFailed, onIapRestoreFinished;
  Multicast<> onIapProductUpdated;
  Multicast<bool, std::string> onFacebookLogin;  // success, user id

  // ---- remote switches: construction values until the creation step reads them
  bool CanShowBannerRemote = false;  // "EnableBanner"
  bool CanIapByRemote = true;        // "CanIapByRemote"
  bool CanAdsByRemote = true;        // "CanAdsByRemote"

  // The reward flag: true after the native side reported a completed ad, false after it
  // reported a shown or a failed one.
  bool HasGettedADRewards = false;
  std::optional<std::string> LastIapProductIdentifier;
  ShareCallback mShareCallback;

  // ---- the product catalogue: made empty and marked for rebuilding. Reading the channel's
  // catalogue file into them is not built yet.
  bool mIapProdcutDirty = true;
  bool mIapProdcutMapDirty = true;
  std::vector<IapProduct> mIapProdcuts;
  std::map<std::string, IapProduct> mIapProdcutsMap;

  // ---- platform operations
  virtual void ShowBanner(bool isTop, const std::string& tag) = 0;
  virtual void ShowBanner(bool isTop) = 0;
  virtual void ShowBannerNoRemote(bool isTop) = 0;
  virtual void HideBanner() = 0;

  virtual void ShowInterstitialAd(AdCompleted completed) = 0;
  virtual void ShowInterstitialAd() = 0;
  virtual void ShowInterstitialAdForTag(const std::string& tag, AdCompleted completed) = 0;
  virtual void ShowInterstitialAdForTag(const std::string& tag) = 0;
  virtual bool IsInterstitialAdAvailable() = 0;
  virtual bool IsInterstitialAdAvailableForTag(const std::string& tag) = 0;

  virtual void ShowStaticInterstitialAd(AdCompleted completed) = 0;
  virtual void ShowStaticInterstitialAd() = 0;
  virtual void ShowStaticInterstitialAdForTag(const std::string& tag, AdCompleted completed) = 0;
  virtual void ShowStaticInterstitialAdForTag(const std::string& tag) = 0;
  virtual bool IsStaticInterstitialAdAvailable() = 0;
  virtual bool IsStaticInterstitialAdAvailableForTag(const std::string& tag) = 0;

  // `completed` runs at most once, after the ad was hidden, with whether it paid out.
  virtual void ShowIncentivizedAd(RewardedCompleted completed, float maxWaitingtimeForRewards) = 0;
  virtual void ShowIncentivizedAd(RewardedCompleted completed) = 0;
  virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed,
                                        float maxWaitingtimeForRewards) = 0;
  virtual void ShowIncentivizedAdForTag(const std::string& tag, RewardedCompleted completed) = 0;
  virtual bool IsIncentivizedAdAvailable() = 0;
  virtual bool IsIncentivizedAdAvailableForTag(const std::string& tag) = 0;

  virtual void ShowGifAds(int x, int y, int rotate, float scale);
  virtual void HideGifAds();

  virtual void SendEmail(const std::string& subject, const std::string& recipients, const std::string& emailBody) = 0;
  virtual void QuitApp() = 0;
  virtual void RateByUrl() = 0;
  virtual void RateInGame() = 0;
  virtual bool CanRateInGame() = 0;
  virtual void TapticImpact(TapticImpactType strength) = 0;
  virtual void Share(const std::optional<std::string>& text, const std::string& imagePath) = 0;
  virtual void FBShareText(const std::string& text, const std::string& hashTag, ShareCallback shareCallback) = 0;
  virtual void FBShareImage(const std::string& hashTag, const std::string& imagePath, ShareCallback shareCallback) = 0;

  virtual void SyncNetIapProducts() = 0;
  virtual void IapBuy(const std::string& productIdentifier, PurchaseCallback callback) = 0;
  virtual void IapRestore(RestoreCallback callback) = 0;
  virtual bool IapCanBuy() = 0;

  virtual void KochavaCustomEvent(const std::string& eventName, const StringMap& parameters) = 0;
  virtual void KochavaCustomEvent(const std::string& eventName, const std::string& key, const std::string& value) = 0;
  virtual void KochavaCustomEvent(const std::string& eventName) = 0;
  virtual void KochavaAdViewEvent(const std::string& value) = 0;
  // No parameters (nullopt) is not the same as an empty list: the bridge gets null then.
  virtual void AnalyticsCustom(const std::string& eventName, const std::optional<AnalyticsParameters>& parameters) = 0;
  virtual void AnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value) = 0;
  virtual void AnalyticsCustom(const std::string& eventName) = 0;
  virtual void AnalyticsCustomSingleParam(const std::string& eventName, const AnalyticsValue& parameter) = 0;
  virtual void UmengLevelStart(const std::string& level);
  virtual void UmengLevelFail(const std::string& level);
  virtual void UmengLevelFinish(const std::string& level);
  virtual void UmengSetUserLevel(int levelNo);
  virtual void GameLoad(const std::string& step);
  virtual void HeEventTrack(const std::string& eventName, const AnalyticsParameters& parameters);
  virtual void ReYunTrackEvent(const std::string& eventName);

  virtual void InitTessoryAdConfigWithGameAccountId(const std::string& gameAccountId, bool completeTask, int isPaid,
                                                    AdCompleted callback) = 0;
  virtual StringMap GetTessoryAdConfigWithPlacementID(const std::string& placementID) = 0;

  virtual void RegisterLocalNotification() = 0;
  virtual void AddLocalNotification(const std::string& notifiText, float waitSecond) = 0;
  virtual void ClearAllLocalNotifications() = 0;

  // The desktop has no platform game services: no leaderboards, no achievements, no login.
  virtual bool leaderboardSupported();
  virtual void LoginLeaderboard();
  virtual void ReportScoreToLeaderboard(long long score, const std::string& boardId);
  virtual bool ShowLeaderboard();
  virtual bool ShowAchievements();
  virtual bool ReportAchievement(long long score, const std::string& boardId);

  virtual Channel channel() = 0;
  virtual std::string udid() = 0;
  virtual void Login();
  virtual bool FacebookHasAuthorized() = 0;
  virtual std::string FacebookUserId() = 0;
  virtual void FacebookLogin(LoginCallback callback) = 0;
  virtual void FacebookLogout() = 0;

  // ---- the game's entry points
  void Share(const std::string& imagePath) { Share(std::nullopt, imagePath); }
  void ForwardAnalyticsCustom(const std::string& eventName, const AnalyticsParameters& parameters);
  void ForwardAnalyticsCustom(const std::string& eventName, const std::string& key, const AnalyticsValue& value);
  void ForwardAnalyticsCustom(const std::string& eventName);

  // ---- the native side's answers (also delivered as messages of the same names)
  void callback_bannerWasClicked(const std::string& tag);
  void callback_didCompleteAdWithTag(const std::string& tag);
  void callback_didFailToCompleteAdWithTag(const std::string& tag);
  void callback_didShowAdWithTag(const std::string& tag);
  void callback_didHideAdWithTag(const std::string& tag);
  void callback_didClickAdWithTag(const std::string& tag);
  void callback_restoreFailed();
  void callback_restoreFinished();
  void callback_restoreTransaction(const std::string& productIdentifier);
  void callback_completeTransaction(const std::string& receipt);
  void callback_failedTransaction();
  void callback_completeFacebookLogin(const std::string& userId);
  void callback_failedFacebookLogin();
  void callback_fbShareResult(const std::string& result);

 protected:
  QJApplication();

  // The creation step; subclasses that override it call it where their own step says.
  void Awake() override;
  void Start() override {}
  void Update() override {}

  // One entry in the world's PlatformRecorder: what the phone would have been told.
  void Record(std::string name, std::vector<std::string> args = {});

 private:
  void RegisterCallbackMessages();
};

// The world's application object as the platform sees it (the "static" of the facade).
struct QJApplicationState {
  engine::Handle<QJApplication> current;
};
