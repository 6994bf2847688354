/*
 * Fills the detail view of one item and handles its level-up, equip and close buttons.
 * SuperOnAwake finds the template's parts, and InitPanel then writes the item into them and stores
 * the type and id that the button handlers read later. RefreshLevelUpCost caches the price that
 * the level-up handler charges, so the label and the charge agree. Both ways out destroy the panel
 * before triggering one event: EquipSet from the equip button, EquipRefresh from closing.
 */
#include "ui/meta/equip_exhibition_panel.hpp"

#include <any>

#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/equip_rows.hpp"
#include "ui/meta/meta_cells.hpp"

namespace {

// The names go into the equipType field of the level-up report, so changing one changes the
// reported data. They play no part in lookups or paths here.
const char* EquipTypeName(EquipType type) {
  switch (type) {
    case EquipType::Arms: return "Arms";
    case EquipType::Helmet: return "Helmet";
    case EquipType::Armor: return "Armor";
  }
  return "";
}

}  // namespace

void EquipExhibitionPanel::SuperOnAwake() {
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  _bgTrans = transform()->Find("bg");
  // Without "bg" the lookups go on from the panel's own transform, so bg can be dereferenced
  // below.
  engine::Transform* bg = _bgTrans ? _bgTrans.get() : transform();
  if (!_bgTrans) world().log().Error("EquipExhibitionPanel: the template has no \"bg\"");
  _titleText = meta_cells::ComponentAt<engine::Text>(bg, "title");
  _descText = meta_cells::ComponentAt<engine::Text>(bg, "@describe");
  _hpText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/hp/hp_data");
  _hpUpTrans = bg->Find("attributeBG/hp/LvUp");
  _atkText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/attack/attack_data");
  _atkUpTrans = bg->Find("attributeBG/attack/LvUp");
  _criText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/crit/cri_data");
  _criUpTrans = bg->Find("attributeBG/crit/LvUp");
  _levelUpCostText = meta_cells::ComponentAt<engine::Text>(bg, "BtnLayout/LevelUp/Text");
  _equipItem = meta_cells::ComponentAt<EquipItem>(bg, "EquipItem");
  _armsRootTrans = bg->Find("ExhibitionBg/Arms");
  _armorRootTrans = bg->Find("ExhibitionBg/Armor");
  _helmetRootTrans = bg->Find("ExhibitionBg/Helmet");

  meta_cells::AttachButton(this, bg, "x", &EquipExhibitionPanel::OnCloseBtnClick);
  meta_cells::AttachButton(this, bg, "BtnLayout/equipment", &EquipExhibitionPanel::OnEquipBtnClick);
  meta_cells::AttachButton(this, bg, "BtnLayout/LevelUp", &EquipExhibitionPanel::OnLevelUpBtnClick);
  // The relay gets a handle instead of a bare this, so an event arriving once the panel is gone
  // does nothing. The callback does not look at which event fired: whatever the relay reports ends
  // in Closed, so another event added to this panel's clips would close it too.
  const engine::Handle<EquipExhibitionPanel> self(this);
  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>())
    relay->onAnimationEventCallback += [self] {
      if (self) self->Closed();
    };
}

// Meant for one call per panel: ShowModel adds a model without removing an earlier one, and the
// hidden equip button is not shown again. The type and id are stored first because
// RefreshLevelUpCost takes them from the fields.
void EquipExhibitionPanel::InitPanel(EquipType type, const std::string& id, EquipItemFromType fromType) {
  _equipType = type;
  _equipId = id;
  if (EquipItem* cell = _equipItem.get()) cell->InitItem(type, id, EquipItemFromType::Exhibition);
  RecordUtil::CheckFirstChargeExtraTimeLimit();
  RefreshLevelUpCost();
  RefreshProperty(type, id);
  const std::optional<EquipRow> row = FindEquipRow(type, id);
  // An id without a row leaves the title and description as the template has them and shows no
  // model; RefreshProperty likewise leaves the numbers alone.
  if (row) {
    if (engine::Text* title = _titleText.get()) title->text = row->title;
    if (engine::Text* desc = _descText.get()) desc->text = row->desc;
    ShowModel(type, row->model);
  }
  // An item opened from its slot is already worn, so there is nothing to equip.
  if (fromType == EquipItemFromType::Slot)
    if (engine::Transform* equip = (_bgTrans ? _bgTrans.get() : transform())->Find("BtnLayout/equipment"))
      equip->gameObject()->SetActive(false);
}

engine::Transform* EquipExhibitionPanel::ModelRoot(EquipType type) const {
  switch (type) {
    case EquipType::Arms: return _armsRootTrans.get();
    case EquipType::Helmet: return _helmetRootTrans.get();
    case EquipType::Armor: return _armorRootTrans.get();
  }
  return nullptr;
}

// The model's path is the type's folder followed by the model name, so an empty name is refused
// before it could become a bare folder. Each tween loop adds 180 degrees in kSpinSeconds to where
// the last one ended, so two loops make a full turn with no jump back.
void EquipExhibitionPanel::ShowModel(EquipType type, const std::string& model) {
  engine::Transform* root = ModelRoot(type);
  if (!root || model.empty()) return;
  engine::GameObject* shown = QJUtils::Instantiate(std::string(EquipModelFolder(type)) + model, root->gameObject(),
                                                   {0, 0, 0}, engine::Quat::identity(), {1, 1, 1});
  if (!shown) return;
  // A steady 90 degrees a second about the vertical axis.
  engine::TweenLocalRotate(shown->transform(), {0, 180, 0}, kSpinSeconds)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental)
      .SetTarget(shown->transform());
}

// Takes the level from the player's records, so it shows whatever level is stored when it runs.
// After a level-up the numbers are updated through ShowGain instead.
void EquipExhibitionPanel::RefreshProperty(EquipType type, const std::string& id) {
  const std::optional<EquipRow> row = FindEquipRow(type, id);
  if (!row) return;
  const EquipStats stats = EquipStatsAt(*row, OwnedEquipLevel(type, id));
  if (engine::Text* text = _hpText.get()) text->text = std::to_string(stats.hp);
  if (engine::Text* text = _atkText.get()) text->text = std::to_string(stats.atk);
  if (engine::Text* text = _criText.get()) text->text = std::to_string(stats.cri);
}

void EquipExhibitionPanel::RefreshLevelUpCost() {
  engine::Text* label = _levelUpCostText.get();
  // At the maximum level _levelUpCost keeps its previous value. That value is not charged, because
  // OnLevelUpBtnClick makes the same check before it reads the price.
  if (RecordUtil::CheckEquipIsMaxLevel(_equipType, _equipId)) {
    if (label) label->text = "已满级";
    return;
  }
  _levelUpCost = RecordUtil::GetEquipLevelUpCost(_equipType, _equipId);
  if (label) label->text = meta_cells::LevelUpLabel(_levelUpCost);
}

// The checks that change nothing come first and CostGold comes last, since its success means the
// gold is spent. From there to EquipLevelUp there must be no early return, or the player would pay
// without gaining the level.
void EquipExhibitionPanel::OnLevelUpBtnClick() {
  if (RecordUtil::CheckEquipIsMaxLevel(_equipType, _equipId)) {
    GameHelper::ShowTips("装备已提升到最大等级");
    return;
  }
  // A level for nothing would be a free level-up: the price must be above 0.
  if (_levelUpCost <= 0) {
    world().log().Error("EquipExhibitionPanel: the level-up of item " + _equipId + " costs " +
                        std::to_string(_levelUpCost) + "; refused");
    return;
  }
  if (!RecordUtil::CostGold(_levelUpCost)) {
    GameHelper::ShowTips("金币不足");
    return;
  }
  // Read before EquipLevelUp, so it is the old level. For an item at level 4, the stats of levels
  // 4 and 5 are compared and the report's curLevel is 4.
  const int level = OwnedEquipLevel(_equipType, _equipId);
  if (const std::optional<EquipRow> row = FindEquipRow(_equipType, _equipId)) {
    const EquipStats before = EquipStatsAt(*row, level), after = EquipStatsAt(*row, level + 1);
    // Only a stat that rises gets the gain display. If hit points go from 120 to 130 and critical
    // stays at 5, only the hit points are animated.
    if (after.hp > before.hp) meta_cells::ShowGain(_hpUpTrans.get(), _hpText.get(), before.hp, after.hp);
    if (after.atk > before.atk) meta_cells::ShowGain(_atkUpTrans.get(), _atkText.get(), before.atk, after.atk);
    if (after.cri > before.cri) meta_cells::ShowGain(_criUpTrans.get(), _criText.get(), before.cri, after.cri);
  }
  // The record changes before the two refreshes, because the cell's level and the next price are
  // both read from it.
  RecordUtil::EquipLevelUp(_equipType, _equipId);
  if (EquipItem* cell = _equipItem.get()) cell->RefreshLevel();
  RefreshLevelUpCost();

  engine::PrefStore& prefs = world().prefs();
  const std::string countKey = LevelUpCountKey(_equipId);
  // The report carries the number of level-ups before this one: the first sends 0 and then stores
  // 1. The stored count rises even when there is no GameApplication to report to.
  const int count = prefs.GetInt(countKey, 0);
  if (GameApplication* app = GameApplication::Instance())
    app->ForwardAnalyticsCustom("EquipLevelUp", {{"totalLevelUpTimes", count},
                                                 {"curLevel", level},
                                                 {"equipType", std::string(EquipTypeName(_equipType))},
                                                 {"equipId", _equipId}});
  prefs.SetInt(countKey, count + 1);
}

void EquipExhibitionPanel::OnEquipBtnClick() {
  // Copied before DirectDestroy, so the event's arguments do not depend on the fields of a
  // destroyed panel.
  const EquipType type = _equipType;
  const std::string id = _equipId;
  DirectDestroy();
  SampleSound2D::PlayEffect("replace");
  // EquipPanel answers by storing the worn item, rebuilding the slot and list and showing the hero
  // again, so this path raises no EquipRefresh, even after level-ups.
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::EquipSet, {std::any(type), std::any(id)});
}

void EquipExhibitionPanel::OnCloseBtnClick() { CloseOnce(closing_, kOutState, [this] { Closed(); }); }

// Reached from CloseOnce's callback and from the animation relay. The event matters even if
// nothing was levelled up, since EquipPanel hid its preview hero when this panel opened and shows
// it again on EquipRefresh.
void EquipExhibitionPanel::Closed() {
  const EquipType type = _equipType;
  const std::string id = _equipId;
  DirectDestroy();
  if (ListenerManager* bus = ListenerManager::Instance())
    bus->Trigger(ListenerType::EquipRefresh, {std::any(type), std::any(id)});
}
