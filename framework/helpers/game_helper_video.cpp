// The rewarded-video flow: availability, the video, the reward, and the analytics of each
// outcome.
#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/platform/reachability.hpp"
#include "framework/app/game_application.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

constexpr const char* kVideoEvent = "rewardedVideo";
constexpr const char* kNotReadyTip = "还没有获取到广告，请稍后再试…";

// Drops the event when there is no application object. A null `parameters` selects the overload
// that takes the name alone.
void Forward(const std::string& eventName, const AnalyticsParameters* parameters = nullptr) {
  GameApplication* app = GameApplication::Instance();
  if (!app) return;
  if (parameters) app->ForwardAnalyticsCustom(eventName, *parameters);
  else app->ForwardAnalyticsCustom(eventName);
}

}  // namespace

void GameHelper::RewardVideoFinish() {
  Forward("rewardedVideoFinish");
  Forward("AdImpression");
}

void GameHelper::WatchVideo(ED_Void callback, const std::string& videoType, const AnalyticsParameters& successParam) {
  engine::World* world = engine::World::Active();
  GameApplication* app = GameApplication::Instance();
  if (!world || !app) {
    if (world) world->log().Error("WatchVideo: no application object; no video for \"" + videoType + "\"");
    return;
  }

  if (app->IsIncentivizedAdAvailable()) {
    // The closure owns the callback and copies of both reference parameters, so it stays valid if
    // the result arrives after WatchVideo has returned.
    app->ShowIncentivizedAd([callback = std::move(callback), videoType, successParam](bool completed) {
      if (!completed) {
        const AnalyticsParameters cancel{{"action", "fail"}, {"reason", "cancel"}};
        Forward(kVideoEvent, &cancel);
        return;
      }
      RewardVideoFinish();
      AnalyticsParameters ok{{"type", videoType}, {"action", "ok"}};
      // The caller's pairs follow type and action; a key repeated there is not merged.
      ok.insert(ok.end(), successParam.begin(), successParam.end());
      Forward(kVideoEvent, &ok);
      if (callback) callback();
    });
    return;
  }

  GameHelperState& s = state();
  // Only the last reported type is remembered, so requests for A, A, B, A while no video is ready
  // send three events, not four. A video shown in between does not reset it.
  if (videoType != s.lastFailVideoType) {
    s.lastFailVideoType = videoType;
    const AnalyticsParameters notReady{{"action", "fail"},
                                       {"reason", "notready"},
                                       {"network", std::string(engine::ToString(world->services().reachability))}};
    Forward(kVideoEvent, &notReady);
  }
  // Asked for on each not-ready request, even when the event was held back; ShowTips itself drops
  // it while another tip is up.
  ShowTips(kNotReadyTip);
}
