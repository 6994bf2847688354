#pragma once
// The game's helpers, static functions all: the delayed call that nearly every timed step of
// the game uses (panel closing delays, fight and drop sequences), scene loading behind the
// loading overlay, and (game_helper_*.cpp) the level formula and skill-type relation, the tips
// pop-up, the rewarded-video flow, the counted gains, the drop effects, the label counters,
// the time formats and the clip queries.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/item_type.hpp"
#include "data/records/skill_type.hpp"
#include "engine/routine/routine.hpp"
#include "framework/app/analytics_parameters.hpp"
#include "framework/core/delegates.hpp"
#include "framework/helpers/game_helper_state.hpp"
#include "framework/helpers/vec3_int.hpp"

namespace engine {
class Animator;
class GameObject;
class Text;
class Transform;
struct Vec3;
}  // namespace engine

class GameHelper {
 public:
  // A routine that waits `delaySeconds` of scaled game time, then calls `action` once. The
  // caller starts it on one of its own components, so the call belongs to that component:
  //   StartRoutine(GameHelper::DelayToInvokeDo([this] { DirectDestroy(); }, 0.5f));
  // It never runs if the component's object is destroyed or switched off first.
  static engine::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);
  // The same on real time: for the delays that must run while the game's time stands still (a
  // paused level, a slow motion).
  static engine::Routine DelayRealToInvokeDo(std::function<void()> action, float realSeconds);

  // A routine, started by the caller on one of its own components, that moves to another
  // scene behind the loading overlay:
  //   StartRoutine(GameHelper::LoadSceneWithLoadingPanel("LevelScene"));
  // 1. clears preloadLevelSceneDone, puts the overlay "UI/Prefabs/loading" on the scene's
  //    "Canvas" and starts loading the scene in the background with its activation held;
  // 2. each frame, once the load holds (progress 0.9): sets preloadLevelSceneDone, tells the
  //    overlay to Disappear and lets the scene in when the overlay starts its out-animation
  //    (1.0 s of scaled time later); the old scene takes the overlay with it;
  // 3. ends the frame after.
  // One run at a time: a run started while another one is going, from its start until its
  // scene has come in, is refused with an error line (the two would share the one flag, and
  // the second would wait behind its overlay for ever, or replace the first's held scene). A scene the build lacks, or
  // a load that a later scene load replaced, is an error line; the overlay is removed and the run ends. Without an
  // overlay (no template) the scene is let in as soon as it holds.
  static engine::Routine LoadSceneWithLoadingPanel(std::string sceneName);

  // Set when the background load of the current run has reached its holding point.
  static bool& preloadLevelSceneDone();
  // A run of LoadSceneWithLoadingPanel is going: from its start until its scene has come in.
  static bool loadingSceneRunning();

  // ---- rules, tips, videos, counted gains, drop effects, label counters, time formats and
  // clip queries (game_helper_*.cpp)
  // The helpers' per-world state.
  static GameHelperState& state() { return GameHelperState::Active(); }

  // The level formula, (level - 1) * a + b rounded half to even (data/rules/level_formula.hpp).
  static int CaculateProperty(int level, float a, float b);
  // +1 when typeA beats typeB, -1 when typeB beats typeA, 0 when neither does. The damage rules
  // pass the defender first. A number that is no SkillType answers 0 (error line).
  static int GetSkillTypeRalation(SkillType typeA, SkillType typeB);

  // Opens the tips pop-up with the text, unless one is showing: then the tip is dropped.
  static void ShowTips(const std::string& tipStr);

  // Plays a rewarded video through the application object and runs `callback` only after a
  // completed one, with the analytics of each outcome ("rewardedVideo": ok with the type and
  // `successParam` after it, fail by cancel, or fail as not ready with the network's
  // reachability, reported once for a run of attempts of the same type). A video that is not
  // ready shows the tip "还没有获取到广告，请稍后再试…" every time.
  static void WatchVideo(ED_Void callback, const std::string& videoType, const AnalyticsParameters& successParam = {});
  // The two events of a completed video: "rewardedVideoFinish", then "AdImpression".
  static void RewardVideoFinish();

  // Counted gain of gold, diamonds or energy: `dropNum` added step by step while the top bar's
  // counter runs up, over 1 s after 1 s; exactly `dropNum` in all. Gold and diamonds are saved
  // when the count ends. Other kinds add nothing.
  static void AddBaseNumSmooth(ItemType dropType, int dropNum);
  // Counted gain of a level drop, `dropNum` units over 1 s after 1 s: experience (DropExp in
  // all), gold and diamonds times their tuning values, treasure keys one per unit within the cap, potions
  // healing the hero. `addOneCb` gets each step's increment in units (they sum to `dropNum`);
  // it may run after the caller is gone, so it should hold handles, not pointers. Gold,
  // diamonds and experience are saved when the count ends.
  static void AddDropNumSmooth(ItemType dropType, int dropNum, ED_Void_I addOneCb = {});
  // The experience a drop of `units` brings: units x dropExpValue with the bonus factor applied
  // once to the whole, half to even. The count adds exactly this, however the frames cut it,
  // and the level-up forecast of FlyItem asks about the same amount.
  static int DropExp(int units);

  // Starts the drop effect of the kind under `fromTrans`: num + 1 particles (emitted at
  // num + 1 a second, prewarmed for num <= 2), flying to `targetTrans` when given. Returns the
  // effect, or null for a kind without one (or a missing template). The effect ends by itself.
  static engine::GameObject* FlyItem(ItemType type, engine::Transform* fromTrans, engine::Transform* targetTrans,
                                     int num);

  // Two label counters over 0.8 s after `delayTime`: oriText runs oriNum -> destNum and
  // destText runs (destNum - oriNum) -> 0. A label that goes away stops its counter.
  static void TranslateProperty(engine::Text* oriText, int oriNum, engine::Text* destText, int destNum,
                                float delayTime);

  // "hh:mm:ss" and "mm:ss", each part at least two digits; minutes are not capped in the short
  // form (3600 -> "60:00"). Negative inputs count as 0.
  static std::string FormatTimeHMS(int totalSeconds);
  static std::string FormatTimeMS(int totalSeconds);

  // The length of the controller's first clip of that name; 0 without animator, name,
  // controller or clip.
  static float GetAnimatorClipLength(const engine::Animator* animator, std::string_view clipName);
  // The time of the first event calling `functionName` in the clips of that name, in order; -1
  // without animator, name or controller, or when no event matches; 0 when the controller has
  // no clips.
  static float GetAnimatorClipEventTime(const engine::Animator* animator, std::string_view clipName,
                                        std::string_view functionName);

  // Part `index` of a comma list as a shock level: 1, 2, 3 vibrate light, medium, heavy.
  static void ParseShockParam(const std::string& param, int index);
  // Each component to the nearest integer, halves to even.
  static Vec3Int RoundToVector3Int(const engine::Vec3& v);
};
