// A stand-in for the native bridge class of the same name, for the JNI tests: ads, store, analytics,
// sharing, leaderboards and the device.
// Each method records its call with the Java types of its arguments (gridblade.jni.CallLog)
// and answers what the test scripted there.
package com.sorvik;

import gridblade.jni.CallLog;

public final class UBridge {
  private UBridge() {}

  public static void ShowBanner(boolean isTop, String tag) {
    CallLog.record("ShowBanner", isTop, tag);
  }

  public static void HideBanner() {
    CallLog.record("HideBanner");
  }

  public static boolean IsInterstitialAdAvailableForTag(String tag) {
    CallLog.record("IsInterstitialAdAvailableForTag", tag);
    return CallLog.bool("IsInterstitialAdAvailableForTag");
  }

  public static void ShowInterstitialAdForTag(String tag) {
    CallLog.record("ShowInterstitialAdForTag", tag);
  }

  public static boolean IsStaticInterstitialAdAvailableForTag(String tag) {
    CallLog.record("IsStaticInterstitialAdAvailableForTag", tag);
    return CallLog.bool("IsStaticInterstitialAdAvailableForTag");
  }

  public static void ShowStaticInterstitialAdForTag(String tag) {
    CallLog.record("ShowStaticInterstitialAdForTag", tag);
  }

  public static boolean IsIncentivizedAdAvailableForTag(String tag) {
    CallLog.record("IsIncentivizedAdAvailableForTag", tag);
    return CallLog.bool("IsIncentivizedAdAvailableForTag");
  }

  public static void ShowIncentivizedAdForTag(String tag) {
    CallLog.record("ShowIncentivizedAdForTag", tag);
  }

  public static void ShowGifAds(int x, int y, int rotate, float scale) {
    CallLog.record("ShowGifAds", x, y, rotate, scale);
  }

  public static void HideGifAds() {
    CallLog.record("HideGifAds");
  }

  public static void SendEmail(String subject, String recipients, String emailBody) {
    CallLog.record("SendEmail", subject, recipients, emailBody);
  }

  public static void QuitApp() {
    CallLog.record("QuitApp");
  }

  public static void RateByUrl() {
    CallLog.record("RateByUrl");
  }

  public static void TapticImpact(int strength) {
    CallLog.record("TapticImpact", strength);
  }

  public static void Share(String imagePath) {
    CallLog.record("Share", imagePath);
  }

  public static void FBShareText(String text, String hashTag) {
    CallLog.record("FBShareText", text, hashTag);
  }

  public static void FBShareImage(String hashTag, String imagePath) {
    CallLog.record("FBShareImage", hashTag, imagePath);
  }

  public static void SyncNetIapProducts(String productIds) {
    CallLog.record("SyncNetIapProducts", productIds);
  }

  public static void RequestBuy(String productIdentifier) {
    CallLog.record("RequestBuy", productIdentifier);
  }

  public static boolean IsIapSupported() {
    CallLog.record("IsIapSupported");
    return CallLog.bool("IsIapSupported");
  }

  public static void AnalyticsCustom(String eventName, String parameters) {
    CallLog.record("AnalyticsCustom", eventName, parameters);
  }

  public static void AnalyticsCustomSingleParam(String eventName, String parameter) {
    CallLog.record("AnalyticsCustomSingleParam", eventName, parameter);
  }

  public static void UmengLevelStart(String level) {
    CallLog.record("UmengLevelStart", level);
  }

  public static void UmengLevelFail(String level) {
    CallLog.record("UmengLevelFail", level);
  }

  public static void UmengLevelFinish(String level) {
    CallLog.record("UmengLevelFinish", level);
  }

  public static void UmengSetUserLevel(int levelNo) {
    CallLog.record("UmengSetUserLevel", levelNo);
  }

  public static void ReYunTrackEvent(String eventName) {
    CallLog.record("ReYunTrackEvent", eventName);
  }

  public static String GetChannel() {
    CallLog.record("GetChannel");
    return CallLog.text("GetChannel");
  }

  public static String GetUDID() {
    CallLog.record("GetUDID");
    return CallLog.text("GetUDID");
  }

  public static void Login() {
    CallLog.record("Login");
  }

  public static boolean IsLeaderboardSupported() {
    CallLog.record("IsLeaderboardSupported");
    return CallLog.bool("IsLeaderboardSupported");
  }

  public static void ReportScoreToLeaderboard(long score, String boardId) {
    CallLog.record("ReportScoreToLeaderboard", score, boardId);
  }

  public static void ShowLeaderboard() {
    CallLog.record("ShowLeaderboard");
  }

  public static void ShowAchievement() {
    CallLog.record("ShowAchievement");
  }

  public static void ReportAchievement(long score, String boardId) {
    CallLog.record("ReportAchievement", score, boardId);
  }
}
