/*
 * Shows one skill in detail, replays its animation on a preview hero and sells its next level for
 * gold. InitPanel runs for each opening: it stores the row that the button handlers read, restarts
 * the preview, fills the texts and leaves the price to RefreshLevelInfo. That price stays in
 * _levelUpCost and is what a tap on the level-up button charges. Equipping and closing write no
 * records here; they hide the panel and raise an event on the bus, to which SkillPanel reacts.
 */
#include "ui/meta/skill_exhibition_panel.hpp"

#include <string>

#include "combat/player.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite_library.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/meta_cells.hpp"
#include "ui/meta/skill_item.hpp"

namespace {

// The attack as a whole number, worked out from the row's two attack values. The shown attack and
// the level-up gain both come from here, so they cannot disagree.
int SkillAttack(const PlayerSkillTemplate& skill, int level) {
  return GameHelper::CaculateProperty(level, static_cast<float>(skill.atk_a), static_cast<float>(skill.atk_b));
}

}  // namespace

void SkillExhibitionPanel::Awake() { FindParts(); }

// Looks the children up once, whichever of Awake and InitPanel comes first. The flag also keeps
// the buttons and the animation callback from being attached twice, which would run each handler
// twice per tap.
void SkillExhibitionPanel::FindParts() {
  if (partsFound_) return;
  partsFound_ = true;
  engine::Transform* root = transform();
  if (engine::GameObject* hero = QJUtils::FindObjectByNameInAllChildren(gameObject(), "Player"))
    _player = hero->GetComponent<Player>();
  _skillIcon = meta_cells::ComponentAt<engine::Image>(root, "bg/SkillBg/ico");
  _levelText = meta_cells::ComponentAt<engine::Text>(root, "bg/attributeBG/level_data");
  _levelUpTrans = root->Find("bg/attributeBG/levelUp");
  _atkText = meta_cells::ComponentAt<engine::Text>(root, "bg/attributeBG/attack_data");
  _atkUpTrans = root->Find("bg/attributeBG/attackUp");
  _typeIcon = meta_cells::ComponentAt<engine::Image>(root, "bg/attributeBG/type");
  if (engine::Transform* button = root->Find("bg/LevelUp"))
    _levelUpText = button->gameObject()->GetComponentInChildren<engine::Text>(true);
  _titleText = meta_cells::ComponentAt<engine::Text>(root, "bg/SkillName");
  _descText = meta_cells::ComponentAt<engine::Text>(root, "bg/@describe");
  mAnimator = gameObject()->GetComponent<engine::Animator>();

  meta_cells::AttachButton(this, root, "bg/x", &SkillExhibitionPanel::OnCloseBtnClick);
  meta_cells::AttachButton(this, root, "bg/LevelUp", &SkillExhibitionPanel::OnLevelUpBtnClick);
  meta_cells::AttachButton(this, root, "bg/equipment", &SkillExhibitionPanel::OnEquipBtnClick);
  // The callback holds a handle and tests it, so an animation event that arrives after the panel
  // is gone does nothing.
  const engine::Handle<SkillExhibitionPanel> self(this);
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>())
    relay->onAnimationEventCallback += [self] {
      if (self) self->Closed();
    };
}

void SkillExhibitionPanel::InitPanel(const PlayerSkillTemplate& skillTem) {
  FindParts();
  // Only the address of the row is kept, so the row has to outlive the panel's use of it.
  _skillTem = &skillTem;
  // Equipping hides the panel without going through Closed, so a close that was under way then is
  // forgotten here; otherwise the close button would stay dead.
  closing_ = false;
  // Shown again after its out-animation, the panel starts from its entry.
  if (mAnimator) mAnimator->Play(kInState);
  if (Player* hero = _player.get()) hero->playFightIdle();
  // The rhythm belongs to the skill shown: a new skill starts its own.
  if (preview_) StopRoutine(preview_);
  // The interval is twice the skill's duration: at 1.5 s the animation plays 0.5 s after opening,
  // then at 3.5 s, 6.5 s and so on.
  preview_ = StartRoutine(PreviewRepetition(2 * skillTem.duration));
  if (engine::Image* icon = _skillIcon.get())
    icon->SetSprite(world().Get<engine::SpriteLibrary>().GetSprite("UI/Skill/" + skillTem.icon));
  if (engine::Text* title = _titleText.get()) title->text = skillTem.name;
  if (engine::Text* desc = _descText.get()) desc->text = skillTem.desc;
  const int level = RecordUtil::GetSkillLevel(skillTem.key);
  if (engine::Text* text = _levelText.get()) text->text = std::to_string(level);
  if (engine::Text* text = _atkText.get()) text->text = std::to_string(SkillAttack(skillTem, level));
  // Runs before the price is read below, because the price takes the first-charge discount into
  // account.
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  RefreshLevelInfo();
}

// Has no end of its own once the interval is above 0; InitPanel stops it through preview_ before
// it starts the next one.
engine::Routine SkillExhibitionPanel::PreviewRepetition(float interval) {
  co_await engine::WaitSeconds(kFirstPreviewDelay);
  PreviewSkillAnim();
  // A skill without a duration plays once: a repetition of no length would play every frame.
  if (interval <= 0) co_return;
  for (;;) {
    co_await engine::WaitSeconds(interval);
    PreviewSkillAnim();
  }
}

void SkillExhibitionPanel::PreviewSkillAnim() {
  if (_skillTem && _player) _player->PlayAnim(_skillTem->animTrigger);
}

// Updates the type picture and the price, but not the level and attack texts, which InitPanel and
// the level-up handler take care of.
void SkillExhibitionPanel::RefreshLevelInfo() {
  if (!_skillTem) return;
  if (engine::Image* type = _typeIcon.get())
    type->SetSprite(world().Get<engine::SpriteLibrary>().GetSprite(SkillItem::TypeSpritePath(_skillTem->type)));
  engine::Text* label = _levelUpText.get();
  // At the top level _levelUpCost keeps its former value. That does no harm, as OnLevelUpBtnClick
  // makes the same test before it looks at the price.
  if (RecordUtil::CheckSkillIsMaxLevel(_skillTem->key)) {
    if (label) label->text = "已满级";
    return;
  }
  _levelUpCost = RecordUtil::GetSkillLevelUpCost(_skillTem->key);
  if (label) label->text = meta_cells::LevelUpLabel(_levelUpCost);
}

// Every refusal comes before the level is raised, and the payment is the last of them, so gold is
// taken only when the level-up follows.
void SkillExhibitionPanel::OnLevelUpBtnClick() {
  if (!_skillTem) return;
  const PlayerSkillTemplate& skill = *_skillTem;
  if (RecordUtil::CheckSkillIsMaxLevel(skill.key)) {
    GameHelper::ShowTips("技能已经提升到最大等级");
    return;
  }
  // A level for nothing would be a free level-up: the price must be above 0.
  if (_levelUpCost <= 0) {
    world().log().Error("SkillExhibitionPanel: the level-up of skill " + skill.key + " costs " +
                        std::to_string(_levelUpCost) + "; refused");
    return;
  }
  if (!RecordUtil::CostGold(_levelUpCost)) {
    GameHelper::ShowTips("金币不足");
    return;
  }
  // Read before SkillLevelUp raises it: from level 3 the gain shown is 3 to 4. Read afterwards,
  // both numbers would be one too high.
  const int level = RecordUtil::GetSkillLevel(skill.key);
  meta_cells::ShowGain(_levelUpTrans.get(), _levelText.get(), level, level + 1);
  // The attack is a whole number, so two neighbouring levels can share one value; then no gain is
  // shown for it.
  if (SkillAttack(skill, level + 1) > SkillAttack(skill, level))
    meta_cells::ShowGain(_atkUpTrans.get(), _atkText.get(), SkillAttack(skill, level), SkillAttack(skill, level + 1));
  RecordUtil::SkillLevelUp(skill.key);
  RefreshLevelInfo();
}

void SkillExhibitionPanel::OnEquipBtnClick() {
  if (!_skillTem) return;
  // Copied into a std::string because the listener asks the event for exactly that type; another
  // string type inside the std::any would not match.
  const std::string key = _skillTem->key;
  SampleSound2D::PlayEffect("replace");
  // Hidden at once, with no out-animation and no SkillExhibitionClose; SkillPanel rebuilds its
  // list on SkillEquiped instead.
  gameObject()->SetActive(false);
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::SkillEquiped, {std::any(key)});
}

void SkillExhibitionPanel::OnCloseBtnClick() {
  // A second tap during the out-animation would start it over.
  if (closing_) return;
  closing_ = true;
  // With an animator, the event in the out-animation leads to Closed. Without one no such event
  // would come, so the panel closes directly.
  if (mAnimator)
    mAnimator->Play(kOutState);
  else
    Closed();
}

// Ends a close. SkillPanel answers the event by rebuilding its list.
void SkillExhibitionPanel::Closed() {
  closing_ = false;
  gameObject()->SetActive(false);
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::SkillExhibitionClose);
}
