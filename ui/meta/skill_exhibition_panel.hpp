#pragma once
// The skill screen's detail of one skill: its picture, name, description, type, level and
// attack at that level, the gold price of the next level (the first-charge discount applied),
// a level-up button and an equip button that puts the skill into the selected slot. The
// preview hero "Player" plays the skill's animation 0.5 s after opening and then every twice
// its duration. Its out-animation "SkillExhibition_out" ends in an animation event that hides
// the panel and raises SkillExhibitionClose.
#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

class Player;
struct PlayerSkillTemplate;

class SkillExhibitionPanel : public engine::Component {
 public:
  static constexpr const char* kInState = "SkillExhibition_in";
  static constexpr const char* kOutState = "SkillExhibition_out";
  static constexpr float kFirstPreviewDelay = 0.5f;

  engine::Handle<Player> _player;             // "Player", anywhere below the panel
  engine::Handle<engine::Image> _skillIcon;   // "bg/SkillBg/ico"
  engine::Handle<engine::Text> _levelText;    // "bg/attributeBG/level_data"
  engine::Handle<engine::Transform> _levelUpTrans;  // "bg/attributeBG/levelUp"
  engine::Handle<engine::Text> _atkText;      // "bg/attributeBG/attack_data"
  engine::Handle<engine::Transform> _atkUpTrans;    // "bg/attributeBG/attackUp"
  engine::Handle<engine::Image> _typeIcon;    // "bg/attributeBG/type"
  engine::Handle<engine::Text> _levelUpText;  // the first text of "bg/LevelUp"
  engine::Handle<engine::Text> _titleText;    // "bg/SkillName"
  engine::Handle<engine::Text> _descText;     // "bg/@describe"
  const PlayerSkillTemplate* _skillTem = nullptr;
  engine::Handle<engine::Animator> mAnimator;
  int _levelUpCost = 0;

  void InitPanel(const PlayerSkillTemplate& skillTem);
  void RefreshLevelInfo();
  void PreviewSkillAnim();
  void OnCloseBtnClick();
  void OnEquipBtnClick();
  void OnLevelUpBtnClick();

 protected:
  void Awake() override;

 private:
  void FindParts();
  engine::Routine PreviewRepetition(float interval);
  void Closed();

  bool partsFound_ = false;
  bool closing_ = false;
  engine::RoutineId preview_ = 0;
};
