#pragma once
// The top bar of the home and level scenes: the player's level and experience bar, gold,
// diamonds and energy, the "+" buttons that open the shop and the settings drop-down. Each
// scene holds one; the one created last is TopPanel::Instance() until it is destroyed. The
// screens pick its layout with SetStyle; the records refresh its values through
// RecordUtil::TopBar().
//
// On the home screen it also turns the time passed on the recovery clock ("EnergyProduceTime",
// local ticks) into energy, once a second while energy is below the cap: gained = elapsed div
// P (P = recoveryOneEnergyTime), at most the room left, and the clock moves to now minus the
// remainder, so no part of a period is lost. The clock stops whenever the bar is found full,
// so a later spending starts a fresh period instead of being refunded for the time the bar
// stood full. A clock that does not read, or lies in the future (the device time was set
// back), starts again at now.
#include <string>

#include "data/records/top_bar_refresh.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/event_mgr.hpp"

enum class TopPanelStyle { Home = 0, NoSetting = 1, Map = 2, Fight = 3, LevelSkill = 4 };

class TopPanel : public engine::Component, public TopBarRefresh {
 public:
  // The live bar created last in the active world; null once it is destroyed.
  static TopPanel* Instance();

  engine::Handle<engine::Text> _levelText;       // "exp/lv/level"
  engine::Handle<engine::Transform> _expTran;    // "exp/exp": its x scale is the fill
  engine::Handle<engine::Text> _goldText;        // "gold/number"
  engine::Handle<engine::Text> _diamondText;     // "diamonds/number"
  engine::Handle<engine::Text> _homeEnergyText;  // "strength/number"
  engine::Handle<engine::Text> _mapEnergyText;   // "strength_map/number"
  engine::Handle<engine::Text> _energyTimeText;  // "strength/time"
  engine::Handle<engine::Animator> _settingBgAnimator;  // of "Set", the drop-down
  engine::Handle<engine::GameObject> _settingGo;        // "Set_W", the settings group
  bool _isSettingOn = false;
  TopPanelStyle _mStyle = TopPanelStyle::Home;
  bool _isUpdateEnergy = false;
  float _updateEnergyTime = 0;

  void SetStyle(TopPanelStyle style);
  void UpdatePlayerLevel() override;
  void UpdateExp() override;
  void UpdateGold() override;
  void UpdateDiamond() override;
  void UpdateEnergy() override;
  void SetIsUpdateEnergyRecovery(bool isRecovery);
  void CheckEnergyRecovery();
  void InitPanel() {}

  // The drop-down's button and the HideSetting event.
  void ToggleSetting();
  void HideSetting();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown(bool show);
  void StopClock();
  void ShowMiniMap(bool show);
  void PlayBar(const char* state);

  bool fullSeen_ = false;  // the last frame found the bar full
  EventMgr hideSettingHandler_;
};
