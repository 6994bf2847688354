/*
 * Sets the hero up, ties it to the level's interface and cleans up after it. Awake finds the
 * model's parts and registers the clip-event handlers; SetInLevelPanel is a separate step that
 * adds the status display and the direction chooser for a hero placed in a level.
 */
#include "combat/player.hpp"

#include <cmath>


#include "combat/player_anim_control.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/level/move_choose_panel.hpp"

void Player::Awake() {
  _isPlayer = true;
  _playerAnimControl = animControl();
  SetBaseMoveSpd();
  if (engine::Transform* anchor = transform()->Find("Effect_Pos")) _effectPosObj = anchor->gameObject();
  _modelTrans = transform()->Find("Swordsman");
  if (engine::Transform* buff = transform()->Find("player_attatkUp")) _tempAtkBuffEffectGo = buff->gameObject();
  // Reapplies the current ratio to bring the effect's visibility in line, so it must follow the
  // lookup of the effect object above.
  SetTempAtkBuffRatio(_tempAtkBuffRatio);
  ReadSkillSet();
  using Handler = void (Player::*)();
  // The names must match the messages the model's relay sends, letter for letter.
  for (const auto& [name, op] : {std::pair<const char*, Handler>{"OnPlayAttackSound", &Player::OnPlayAttackSound},
                                 {"OnCastSkill", &Player::OnCastSkill},
                                 {"OnDeriveEnter", &Player::OnDeriveEnter},
                                 {"OnDeriveExit", &Player::OnDeriveExit},
                                 {"OnInvincibleEnter", &Player::OnInvincibleEnter},
                                 {"OnInvincibleExit", &Player::OnInvincibleExit},
                                 {"OnCounterCheckEnter", &Player::OnCounterCheckEnter},
                                 {"OnCounterCheckExit", &Player::OnCounterCheckExit},
                                 {"OnReadyFightExit", &Player::OnReadyFightExit},
                                 {"OnEndFightExit", &Player::OnEndFightExit},
                                 {"OnInjureExit", &Player::OnInjureExit}})
    RegisterMessage(name, [this, op = op](const engine::MessageArg&) { (this->*op)(); });
}

void Player::Start() { RefreshAllEquipShow(); }

void Player::OnDestroy() {
  // The chooser lives under the Canvas, so it would stay on screen after the hero's object is
  // gone.
  HideMoveChoosePanel();
  DestroyHUDPanel();
}

PlayerAnimControl* Player::animControl() const {
  // The stored handle is tried first; when it is empty, as during Awake, or its relay has gone,
  // the children are searched again.
  if (PlayerAnimControl* known = _playerAnimControl.get()) return known;
  return gameObject() ? gameObject()->GetComponentInChildren<PlayerAnimControl>(true) : nullptr;
}

void Player::SetInLevelPanel() {
  // Set before the chooser is looked up: a hero without one still counts as being in the level.
  inLevel_ = true;
  CreateHUDPanel();
  engine::GameObject* canvas = world().Find("Canvas");
  engine::GameObject* found = canvas ? QJUtils::FindObject(canvas, kMoveChoosePanelName) : nullptr;
  _moveChoosePanel = found ? found->GetComponent<MoveChoosePanel>() : nullptr;
  if (!_moveChoosePanel) {
    world().log().Warning("Player: no MoveChoosePanel below Canvas; forks show no arrows");
    return;
  }
  _moveChoosePanel->Hide();
  // Gives the chooser the object it follows.
  _moveChoosePanel->Tager = gameObject();
}

void Player::ShowEnterMapAction() {
  if (!gameObject()) return;
  if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>()) animator->Play("Player_jump02");
}

void Player::HideMoveChoosePanel() {
  if (MoveChoosePanel* panel = _moveChoosePanel.get()) panel->Hide();
}

void Player::OnPlayAttackSound() { SampleSound2D::PlayEffect("Swing"); }


