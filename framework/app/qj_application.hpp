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
//
// It also holds the store catalogue (the channel's shipped "productInfo.json" and the copy the
// store's update leaves in the persistent data; qj_application_iap.cpp) and the reminder
// schedule with the native side's two answers about notifications
// (qj_application_notifications.cpp).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "framework/app/analytics_parameters.hpp"
#include "framework/app/iap_catalogue.hpp"
#include "framework/core/multicast.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/utils/texture.hpp"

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
  // The channel a name gives, capitals or not; nothing for a name of no channel.
  static std::optional<Channel> ChannelFromName(std::string_view name);

  using IapProduct = ::IapProduct;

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

  // ---- events, raised by the callback messages. Handler lists: a handler added twice runs
  // twice, removing one takes its last occurrence, they run in the order they were added.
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

  // ---- the product catalogue: made empty and marked for rebuilding; built on first use and
  // after every update from the store.
  bool mIapProdcutDirty = true;
  bool mIapProdcutMapDirty = true;
  std::vector<IapProduct> mIapProdcuts;
  IapProductMap mIapProdcutsMap;

  static constexpr const char* kNetIapProductFile = "ChannelProfile/productInfo.json";  // in the persistent data
  // The persistent-data folder of the updated copy, made when missing.
  std::string ChannelProfilePath();
  std::string NetIapProductInfoFilePath();
  // The shipped catalogue of the current channel, "ChannelProfile/<channel>/productInfo.json"
  // in the streaming assets; nothing when missing, empty or when the channel is unknown.
  std::optional<std::string> localIapProductInfoJson();
  // The catalogue in file order: the updated copy while it still lists the shipped products,
  // else the shipped one; rebuilt when marked. A failed read leaves the products read before it.
  const std::vector<IapProduct>& IapProdcuts();
  // Product id -> product in catalogue order; a repeated id stops the rebuild there.
  const IapProductMap& IapProdcutsMap();

  // ---- reminders. Each message holds alternatives separated by "|||"; seven notifications:
  // the next day's, three at 12:15 and three at 18:15 on the days after (before 06:00 the
  // night counts as the day before).
  void AddCommonLocalNotifications(const std::string& morrowMsg, const std::string& day357Msg,
                                   const std::string& day468Msg);
  // One of the "|||"-separated pieces (empty ones count), picked with the world's random numbers.
  std::string getRandomString(const std::string& str);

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

  // Nothing when the platform names a channel this game does not know.
  virtual std::optional<Channel> channel() = 0;
  virtual std::string udid() = 0;
  virtual void Login();
  virtual bool FacebookHasAuthorized() = 0;
  virtual std::string FacebookUserId() = 0;
  virtual void FacebookLogin(LoginCallback callback) = 0;
  virtual void FacebookLogout() = 0;

  // ---- the game's entry points
  void Share(const std::string& imagePath) { Share(std::nullopt, imagePath); }
  // The picture goes to the persistent data as "temp_share_image.png" (replacing the last one)
  // and is shared from there; when it cannot be written the error is logged and nothing is sent.
  void Share(const Texture2D* image) { Share(std::nullopt, image); }
  void Share(const std::optional<std::string>& text, const Texture2D* image);
  void FBShareImage(const std::string& hashTag, const Texture2D* image, ShareCallback shareCallback);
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
  // "#%#"-separated groups of four: product id, price, title, description.
  void callback_updateProductIdentifiers(const std::string& productIdentifiers);
  void callback_registerNotificationResult(const std::string& result);
  void callback_registerNotification_launch();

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
  void VerifyNetIapProductInfo();
  std::optional<std::string> ShippedIapProductInfo(std::optional<Channel> current);
  std::optional<std::string> SaveShareImage(const Texture2D* image);
};

// The world's application object as the platform sees it (the "static" of the facade).
struct QJApplicationState {
  engine::Handle<QJApplication> current;
};
