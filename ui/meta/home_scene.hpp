#pragma once
// The home scene's controller, on the scene object whose direct children are the two stands
// "HomeStand" and "SkillStand" (each with its "PlayerPos").
//
// On creation it rebuilds the run-time pools, reads the records again, puts the hero model on
// the home stand and starts the home music; at the first frame it opens the home panel with its
// five buttons, sets the home camera and the top bar, and starts the energy recovery.
//
// The skill button plays a sequence (model jump, camera, stand switch) that ends with the
// skill screen open and the model playing its chain on the skill stand; closing the screen
// plays it back. While a sequence runs, and from an accepted start until the level scene
// comes in, the buttons are ignored: a second tap would load the scene twice or run two
// sequences whose steps land on the stands in the wrong order.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/ui/custom_button.hpp"

class HomePanel;
class Player;

class HomeScene : public engine::Component {
 public:
  static constexpr const char* kPlayerTemplate = "Entities/Prefabs/MapObj/Player";
  static constexpr const char* kLevelScene = "LevelScene";
  static constexpr float kStartLoadDelay = 0.3f;
  static constexpr float kStandSwitchDelay = 0.5f;
  static constexpr float kModelMoveDelay = 1.0f;
  static constexpr float kChainStartDelay = 2.0f;

  engine::Handle<HomePanel> _homePanel;
  engine::Handle<CustomButton> _startBtn, _skillBtn, _equipBtn, _shopBtn, _gachaBtn;
  engine::Handle<engine::Transform> _homeStandTrans;
  engine::Handle<engine::Transform> _skillStandTrans;
  engine::Handle<Player> _homePlayer;

  void OnStartBtnClick();
  void OnSkillBtnClick();
  void OnEquipBtnClick();
  void OnShopBtnClick();
  void OnGachaBtnClick();
  void OnSkillPanelClose();

  // The buttons take taps: no start accepted and no stand sequence running.
  bool buttonsOpen() const { return !leaving_ && !sequenceRunning_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void CreateHomePanel();
  void After(float seconds, void (HomeScene::*step)());
  void MoveModelTo(engine::Transform* stand);
  void SendAnalytics(const char* eventName);
  void SkillOpenStand();
  void SkillOpenModel();
  void SkillStartChain();
  void SkillCloseStand();
  void SkillCloseModel();
  void LoadLevel();

  bool leaving_ = false;
  bool sequenceRunning_ = false;
  bool skillPanelOpen_ = false;
};
