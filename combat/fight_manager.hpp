#pragma once
// The fight manager: holds the one duel and the one chest opening that can be under way in a
// level, and switches the level between walking and fighting: the top bar's style, the fight
// display with its bars and its tap handler, the pause button, doors, keys and mini-map, the
// backdrop, the music and the camera. It turns hero and enemy to face each other, plays a
// boss's entrance, and takes one energy at the end of every fight and every opening while the
// tuning says so (never below 0).
//
// The hero's look-around starts fights and openings; the enemy's death, a reload of the level
// and the failure panel's return home end a fight; the chest ends its opening. A second start
// while one is under way is ignored, and so is a second end: each fight and opening costs its
// energy once. The delayed calls (a boss's entrance, the look-around after an opening) belong
// to the level that made them: ending the fight or leaving the level cancels them.
#include <optional>

#include "data/records/grid_pos.hpp"
#include "engine/core/object.hpp"
#include "framework/core/singleton.hpp"
#include "level/face_dir.hpp"

class CustomButton;
class Enemy;
class FightPanel;
class Player;
class Treasure;

class FightManager : public Singleton<FightManager> {
 public:
  static constexpr const char* kTypeName = "FightManager";
  static constexpr const char* kSuspendPanelPath = "UI/Prefabs/SuspendPanel";
  static constexpr const char* kBossCamera = "camera01";
  static constexpr const char* kBossStartState = "BossStart";
  static constexpr float kLookAgainDelay = 0.5f;  // after an opening
  static constexpr float kFightBgmVolume = 0.5f;

  engine::Handle<FightPanel> fightPanel;
  engine::Handle<Enemy> enemyInFight;       // of the current or last fight
  engine::Handle<Treasure> treasureInFight; // of the current or last opening
  bool isInFighting = false;
  bool isInTreasueOpen = false;
  engine::Handle<CustomButton> _suspendButton;

  // Once per level scene start: no fight, no opening, nothing pending; binds the scene's fight
  // display and pause button.
  void Init();
  void OnEnterFight(Player* player, Enemy* enemy);
  // The fight display takes the fight: bars, lines, the enemy's name and the tap handler.
  void EnableFightPanel();
  void OnExitFight();
  void OnEnterTreasure(Player* player, Treasure* box);
  void OnExitTreasure();
  // The level is going away: its pending calls go with it.
  void EndLevel() { CancelAllInvokes(); }

  // Where `hero` at its cell and `other` at its model's rounded position should look: the hero
  // first, the other second; none when they share neither a row nor a column.
  struct Facing {
    FaceDir hero;
    FaceDir other;
  };
  static std::optional<Facing> FacingBetween(GridPos heroCell, GridPos otherCell);

 private:
  void ShowWalkingWidgets(bool show);
  void SpendFightEnergy();
  // Turns the hero (and the enemy, when there is one) by FacingBetween.
  static void TurnToFace(Player& player, GridPos otherCell, Enemy* enemy);
};
