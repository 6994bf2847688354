#pragma once
// The fight display of the level scene ("Canvas/FightPanel"): the hero's and the enemy's health
// bars with their numbers and separator lines, the enemy's name and level, the skill-chain
// display, and the touch area that turns a tap, a hold and a slide after the hold into the
// hero's attack, defence and counter. The fight manager switches it into and out of fight mode
// and fills it; the actors redraw the bars when they are hit or healed.
//
// Each bar is two images scaled horizontally to the fraction shown: the instant bar ("LifeOut")
// shows the health at once, the trailing bar ("LifeIn") behind it follows down at
// hpInReduceSpd bar widths per second of game time, so the part just lost stays visible a
// moment. Everything here runs on scaled time: a slow motion slows the trails, the heal count
// and the hold threshold alike.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween_ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/delegates.hpp"
#include "framework/ui/effect_widget.hpp"
#include "framework/ui/ui_event.hpp"

namespace engine {
class World;
}

class FightSkillRoutePanel;
class Player;

// What the gestures make the level's hero do; a test or a scripted player may put its own in.
struct FightHeroMoves {
  std::function<void(Player&)> defend;   // a hold
  std::function<void(Player&)> counter;  // a slide after the hold
  std::function<void(Player&)> stance;   // a release after the hold without a slide
  static FightHeroMoves OfPlayer();
};

class FightPanel : public EffectWidget {
 public:
  static constexpr const char* kHpLinePath = "UI/Prefabs/HpLine";
  static constexpr int kMaxHpLines = 20;
  static constexpr float kHealSeconds = 0.8f;
  static constexpr float kCounterSlidePixels = 80.0f;  // vertical, either way

  // The scene's fight display, when there is one.
  static FightPanel* Current(engine::World& world);

  ED_Void OnAttackClick;                 // a tap in fight mode
  engine::Handle<::UIEvent> UIEvent;     // the panel's own pointer relay
  float hpInReduceSpd = 0.1f;            // trailing bars, bar widths per second
  FightHeroMoves heroMoves = FightHeroMoves::OfPlayer();

  engine::Handle<engine::Transform> _playerHpTrans;  // "player", hidden until shown
  engine::Handle<engine::Image> _playerHpOut;
  engine::Handle<engine::Image> _playerHpIn;
  engine::Handle<engine::Text> _playerHPText;
  bool _updatePlayerIn = false;
  float _curPlayerHpPer = 0;
  engine::Handle<engine::Transform> _playerHpLines;

  engine::Handle<engine::Transform> _enemyHpTrans;   // "monster"
  engine::Handle<engine::Image> _enemyHpOut;
  engine::Handle<engine::Image> _enemyHpIn;
  engine::Handle<engine::Text> _enemyHpText;
  engine::Handle<engine::Text> _enemyNameText;
  engine::Handle<engine::Text> _enemyLevelText;
  bool _updateEnemyIn = false;
  float _curEnemyHpPer = 0;
  engine::Handle<engine::Transform> _enemyHpLines;

  engine::Handle<FightSkillRoutePanel> _skillRoutePanel;

  float timePressStarted = 0;     // game time of the current press
  float durationThreshold = 0.2f; // a press held longer is a hold
  bool isPressDown = false;
  bool isLongPressTrigger = false;
  engine::Vec2 _pressStartPos;
  int _playerHpLineNum = 0;
  int _enemyHpLineNum = 0;
  bool _inFightMode = false;

  void SetInFightMode(bool inFight);
  void InitHpLines();
  void DestroyHpLines();
  void RefreshPlayerHpLines();
  // setIn: the trailing bar jumps to the new fraction at once instead of following.
  void UpdatePlayerHp(bool setIn);
  void UpdateEnemyHp(bool setIn);
  void UpdateEnemyInfo();
  void ShowPlayerHp();
  void EnableSkillRoutePanel();
  void DisableSkillRoutePanel();

  // The separator lines of a bar of this maximum health: one per oneGridHp, at most 20.
  static int HpLineCount(int maxHp);
  // The lines of each bar in the order they were made.
  const std::vector<engine::Handle<engine::GameObject>>& playerHpLineObjects() const { return playerLines_; }
  const std::vector<engine::Handle<engine::GameObject>>& enemyHpLineObjects() const { return enemyLines_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
  void Update() override;

 private:
  void OnPress(const engine::PointerEventData& e);
  void OnRelease(const engine::PointerEventData& e);
  void OnExit(const engine::PointerEventData& e);
  void ForgetPress();

  // Destroys a bar's lines and places `count` new ones evenly along it, the last at its end.
  void RebuildLines(std::vector<engine::Handle<engine::GameObject>>& lines, engine::Transform* parent,
                    const engine::Image* bar, int count);
  void StopPlayerHeal();

  std::vector<engine::Handle<engine::GameObject>> playerLines_;
  std::vector<engine::Handle<engine::GameObject>> enemyLines_;
  engine::TweenRef playerHealNumber_;
  engine::TweenRef playerHealBar_;
  // The current press was taken in fight mode; only its release acts.
  bool pressTaken_ = false;
};
