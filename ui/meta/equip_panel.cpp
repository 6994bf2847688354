/*
 * Runs the equipment screen: three slots with the worn items, a tabbed list of one type at a time,
 * the hero's stats and the experience bar. SuperOnAwake finds the parts, fills the slots and list
 * and subscribes to the events; SuperOnStart adds the stats. Cells and the detail panel reach this
 * class through ListenerManager events rather than direct calls. EquipSet stores the new worn item
 * and rebuilds the slot and list from the records, while EquipRefresh only updates the matching
 * cell and the stats.
 */
#include "ui/meta/equip_panel.hpp"

#include <algorithm>
#include <any>

#include "combat/player.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/animation_event_callback.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/level/jump_panel.hpp"
#include "ui/meta/equip_exhibition_panel.hpp"
#include "ui/meta/equip_rows.hpp"
#include "ui/meta/meta_cells.hpp"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

// A drop is judged by the tag of the very object the pointer hits, which may be the cell's icon or
// frame rather than its root. So the root and its direct children are tagged; anything deeper is
// not.
void TagSlot(engine::GameObject* cell) {
  cell->SetTag(EquipItem::kSlotTag);
  for (int i = 0; i < cell->transform()->childCount(); ++i)
    cell->transform()->GetChild(i)->gameObject()->SetTag(EquipItem::kSlotTag);
}

}  // namespace

// Puts owned items first, by falling rarity and then falling level; the others follow by rising
// rarity. Owned items of rarity 3 at levels 2 and 5 and unowned ones of rarity 4 and 1 come out as
// level 5, level 2, rarity 1, rarity 4. Equal items give false both ways, as the sort requires of
// its comparison.
bool EquipPanel::ListsBefore(EquipType type, const EquipRow& x, const EquipRow& y) {
  const bool ownsX = RecordUtil::CheckHasEquip(type, x.key), ownsY = RecordUtil::CheckHasEquip(type, y.key);
  if (ownsX && ownsY) {
    if (x.rare != y.rare) return x.rare > y.rare;
    return OwnedEquipLevel(type, x.key) > OwnedEquipLevel(type, y.key);
  }
  // Exactly one of the two is owned if they differ, and that one goes first.
  if (ownsX != ownsY) return ownsX;
  return x.rare < y.rare;
}

void EquipPanel::SuperOnAwake() {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::HideSetting);
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  engine::Transform* bg = transform()->Find("bg");
  if (!bg) {
    world().log().Error("EquipPanel: the template has no \"bg\"");
    // The search goes on from the panel's own transform, so bg is not null in the lookups below.
    bg = transform();
  }
  const engine::Handle<EquipPanel> self(this);
  _closeBtn = meta_cells::AttachButton(this, bg, "x", &EquipPanel::OnCloseBtnClick);
  _hpText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/hp/hp_data");
  _attackText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/attack/attack_data");
  _criText = meta_cells::ComponentAt<engine::Text>(bg, "attributeBG/cri/cri_data");
  _energyText = meta_cells::ComponentAt<engine::Text>(bg, "ExhibitionBg/strength_nu");
  _levelText = meta_cells::ComponentAt<engine::Text>(bg, "ExhibitionBg/exp/level");
  _expText = meta_cells::ComponentAt<engine::Text>(bg, "ExhibitionBg/exp/exp_bg/Text");
  _expTrans = bg->Find("ExhibitionBg/exp/exp_bg/exp");
  ShowExperience();

  _armsBoxTrans = bg->Find("Arms");
  _helmetBoxTrans = bg->Find("Helmet");
  _armorBoxTrans = bg->Find("Armor");
  _armsBtnTrans = bg->Find("Arms_BT");
  _helmetBtnTrans = bg->Find("Helmet_BT");
  _armorBtnTrans = bg->Find("Armor_BT");
  _scrollRect = meta_cells::ComponentAt<engine::ScrollRect>(bg, "ScrollView");
  AttachTabs();
  FindPreviewHero();
  for (EquipType type : {EquipType::Arms, EquipType::Helmet, EquipType::Armor}) RefreshCurEquip(type);
  RefreshScrollview(_curEquipType, true);

  // The arguments are matched by position and type with what EquipItem::OnPointerClick sends:
  // type, id, context, locked. Change both ends together, because an event with a missing or
  // differently typed argument is dropped without a message.
  keys_.Add(ListenerType::EquipItemClick, EventMgr(this, [this](const EventParams& p) {
    const auto* type = meta_cells::EventArg<EquipType>(p, 0);
    const auto* id = meta_cells::EventArg<std::string>(p, 1);
    const auto* context = meta_cells::EventArg<EquipItemFromType>(p, 2);
    const auto* locked = meta_cells::EventArg<bool>(p, 3);
    if (type && id && context && locked) OnEquipItemClick(*type, *id, *context, *locked);
  }));
  keys_.Add(ListenerType::EquipSet, EventMgr(this, [this](const EventParams& p) {
    const auto* type = meta_cells::EventArg<EquipType>(p, 0);
    const auto* id = meta_cells::EventArg<std::string>(p, 1);
    if (type && id) OnEquipSet(*type, *id);
  }));
  keys_.Add(ListenerType::EquipRefresh, EventMgr(this, [this](const EventParams& p) {
    const auto* type = meta_cells::EventArg<EquipType>(p, 0);
    const auto* id = meta_cells::EventArg<std::string>(p, 1);
    if (type && id) OnEquipRefresh(*type, *id);
  }));
  // A jump to the draw panel closes this screen the same way as its own close button.
  keys_.Add(ListenerType::JumpToDrawPanel, EventMgr(this, [this](const EventParams&) { OnCloseBtnClick(); }));
  // Comes after the last Add, so the whole set is registered together; Closed unregisters it
  // through the same object.
  keys_.Register();

  if (auto* relay = gameObject()->GetComponent<AnimationEventCallback>())
    relay->onAnimationEventCallback += [self] {
      if (self) self->Closed();
    };
}

void EquipPanel::SuperOnStart() {
  // A second try for a hero not found during SuperOnAwake; if there is one already, it returns at
  // once. RefreshProperty below shows nothing without it.
  FindPreviewHero();
  if (Player* hero = _player.get())
    engine::TweenLocalRotate(hero->transform(), {0, 0, 0}, kSpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(hero->transform());
  RefreshProperty();
}

void EquipPanel::FindPreviewHero() {
  if (_player) return;
  if (engine::GameObject* hero = QJUtils::FindObjectByNameInAllChildren(gameObject(), "Player"))
    _player = hero->GetComponent<Player>();
}

// Hides the hero while the detail panel is open. That panel ends in either EquipSet or
// EquipRefresh, and the handlers of both show the hero again.
void EquipPanel::ShowPreviewHero(bool show) {
  if (Player* hero = _player.get()) hero->gameObject()->SetActive(show);
}

void EquipPanel::ShowExperience() {
  SetText(_energyText.get(), std::to_string(RecordUtil::energy()));
  const PlayerData* player = RecordUtil::playerData();
  // Without player data the bar is drawn for level 1 with no experience.
  const int level = player ? player->level : 1;
  const int curExp = player ? player->curExp : 0;
  const int need = RecordUtil::GetLevelUpExp(level);
  SetText(_levelText.get(), std::to_string(level));
  SetText(_expText.get(), std::to_string(curExp) + "/" + std::to_string(need));
  // A need of 0 or less (a broken table) shows a full bar rather than a division by it.
  const float fill = need > 0 ? std::min(static_cast<float>(curExp) / static_cast<float>(need), 1.0f) : 1.0f;
  // The fill is used as the bar's horizontal scale and is held between 0 and 1. With 30 of 120
  // points it is 0.25; 150 of 120 gives 1, so the bar does not outgrow its frame.
  if (engine::Transform* bar = _expTrans.get()) bar->SetLocalScale({std::max(fill, 0.0f), 1, 1});
}

// Tapping the tab already open is ignored, which keeps the list from being rebuilt and its
// entrance replayed. Each callback has its own copy of the type, since the tabs array lives only
// until this method returns.
void EquipPanel::AttachTabs() {
  const engine::Handle<EquipPanel> self(this);
  const std::pair<engine::Transform*, EquipType> tabs[] = {{_armorBtnTrans.get(), EquipType::Armor},
                                                           {_helmetBtnTrans.get(), EquipType::Helmet},
                                                           {_armsBtnTrans.get(), EquipType::Arms}};
  for (const auto& [tab, type] : tabs)
    if (tab)
      tab->gameObject()->AddComponent<CustomButton>()->onClick += [self, type = type] {
        if (self && self->_curEquipType != type) self->RefreshScrollview(type, true);
      };
}

engine::Transform* EquipPanel::SlotBox(EquipType type) const {
  switch (type) {
    case EquipType::Arms: return _armsBoxTrans.get();
    case EquipType::Helmet: return _helmetBoxTrans.get();
    case EquipType::Armor: return _armorBoxTrans.get();
  }
  return nullptr;
}

// Null when there is no scroll view, so CreateEquipItem and RefreshInScrollItem test the result
// before using it.
engine::Transform* EquipPanel::ListContent() const {
  engine::ScrollRect* scroll = _scrollRect.get();
  return scroll ? scroll->content() : nullptr;
}

void EquipPanel::RefreshCurEquip(EquipType type) {
  engine::Transform* box = SlotBox(type);
  if (!box) return;
  // The old cell goes before the new one is made, so a slot does not collect cells over repeated
  // calls.
  meta_cells::DestroyChildren(box);
  engine::GameObject* cellObject = engine::Instantiate(world(), EquipItem::kPath, box, false);
  EquipItem* cell = cellObject ? cellObject->GetComponent<EquipItem>() : nullptr;
  if (!cell) return;
  cell->InitItem(type, WornEquipId(type), EquipItemFromType::Slot);
  // The tags belong to the cell just made, not to the box, so they must be set at each refresh or
  // drops on this slot would stop equipping.
  TagSlot(cellObject);
}

void EquipPanel::RefreshScrollview(EquipType type, bool isAnim) {
  _curEquipType = type;
  // Must come before the new list is started. A creation still waiting from the previous tab would
  // otherwise wake up later and add its cell to this list.
  StopAllRoutines();
  meta_cells::DestroyChildren(ListContent());
  const std::pair<engine::Transform*, EquipType> tabs[] = {{_armsBtnTrans.get(), EquipType::Arms},
                                                           {_helmetBtnTrans.get(), EquipType::Helmet},
                                                           {_armorBtnTrans.get(), EquipType::Armor}};
  for (const auto& [tab, tabType] : tabs) {
    if (!tab) continue;
    // Each tab has two looks, and exactly one of them is active: "Choice" on the open tab,
    // "Unchecked" on the others.
    if (engine::Transform* choice = tab->Find("Choice")) choice->gameObject()->SetActive(tabType == type);
    if (engine::Transform* unchecked = tab->Find("Unchecked")) unchecked->gameObject()->SetActive(tabType != type);
  }
  std::vector<EquipRow> rows = EquipRows(type);
  // A stable sort keeps items that compare equal in the order EquipRows gives them, so their
  // places do not change between rebuilds of the same data.
  std::stable_sort(rows.begin(), rows.end(),
                   [type](const EquipRow& x, const EquipRow& y) { return ListsBefore(type, x, y); });
  const std::string worn = WornEquipId(type);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The worn item keeps its place in the timing but has its cell in the slot.
    if (rows[i].key == worn) continue;
    // With animation, rows 0, 1 and 2 wait for 0, 1 and 2 intervals, which makes the cells appear
    // one after another. Without it no row waits, so an equip change redraws the list directly.
    const float delay = isAnim ? static_cast<float>(i) * meta_cells::kCellInterval : 0.0f;
    StartRoutine(CreateEquipItem(type, rows[i].key, EquipItemFromType::Box, delay));
  }
}

// The id is taken by value because the routine outlives the rows vector it came from; a reference
// would dangle after the wait. The list content is looked up after the wait for a similar reason:
// it may have gone in the meantime.
engine::Routine EquipPanel::CreateEquipItem(EquipType type, std::string id, EquipItemFromType fromType, float delay) {
  if (delay > 0) co_await engine::WaitSeconds(delay);
  engine::Transform* content = ListContent();
  if (!content) co_return;
  engine::GameObject* cellObject = engine::Instantiate(world(), EquipItem::kPath, content, false);
  EquipItem* cell = cellObject ? cellObject->GetComponent<EquipItem>() : nullptr;
  if (!cell) co_return;
  cell->InitItem(type, id, fromType);
  // Only list cells get a scroll view. Cells in the slots and the detail panel have none, so
  // EquipItem::OnBeginDrag passes no scrolling on for them.
  cell->scrollRectInParent = _scrollRect;
  // A cell with no delay appears in place without the pop, which includes the first row of an
  // animated list.
  if (delay > 0) meta_cells::PopIn(cellObject->transform());
}

void EquipPanel::RefreshProperty() {
  Player* hero = _player.get();
  if (!hero) return;
  // The hero recalculates first, since the three values read below must reflect the equipment and
  // levels now in the records. Call this after a record changes, not before.
  hero->CaculatePlayerProperty();
  SetText(_hpText.get(), std::to_string(hero->MaxHp()));
  SetText(_attackText.get(), std::to_string(hero->Atk()));
  SetText(_criText.get(), std::to_string(hero->Cri()));
}

// Refills the cell in place instead of rebuilding the list, so the scroll position stays as it is.
// The type is compared first because ids can repeat between types. A worn item has no cell in the
// list, so nothing matches; its slot shows no level that would need updating.
void EquipPanel::RefreshInScrollItem(EquipType equipType, const std::string& equipId) {
  engine::Transform* content = ListContent();
  if (equipType != _curEquipType || !content) return;
  for (int i = 0; i < content->childCount(); ++i)
    if (EquipItem* cell = content->GetChild(i)->gameObject()->GetComponent<EquipItem>())
      if (cell->_equipId == equipId) cell->InitItem(equipType, equipId, EquipItemFromType::Box);
}

// An owned item, or any tap in a slot, opens the detail panel. A locked list item gives only a tip
// when the screen was opened from a level, and the JumpPanel otherwise.
void EquipPanel::OnEquipItemClick(EquipType type, const std::string& id, EquipItemFromType context, bool isLocked) {
  engine::GameObject* canvas = world().Find("Canvas");
  engine::Transform* parent = canvas ? canvas->transform() : nullptr;
  if (!isLocked || context != EquipItemFromType::Box) {
    // The creation callback may find this screen already gone, so it holds a handle and tests it
    // before hiding the hero. The type, id and context are copied for the same reason.
    const engine::Handle<EquipPanel> self(this);
    PanelManager::Create<EquipExhibitionPanel>(EquipExhibitionPanel::kPath, parent,
                                               [self, type, id, context](EquipExhibitionPanel* detail) {
                                                 detail->InitPanel(type, id, context);
                                                 if (self) self->ShowPreviewHero(false);
                                               });
    return;
  }
  if (fromeType == UIFromType::Level) {
    GameHelper::ShowTips("装备未解锁");
    return;
  }
  PanelManager::Create<JumpPanel>(JumpPanel::kPath, parent);
}

// The record is written first because the slot and the list both ask WornEquipId what is worn.
// Rebuilding the list then leaves out the new item and gives the replaced one its cell back. It
// also switches to the tab of this type if another was open. The stats come last, once the hero
// has been given the new equipment.
void EquipPanel::OnEquipSet(EquipType type, const std::string& id) {
  ShowPreviewHero(true);
  RecordUtil::SetCurEquip(type, id);
  RefreshCurEquip(type);
  RefreshScrollview(type, false);
  if (Player* hero = _player.get()) hero->RefreshEquipShow(type, id);
  RefreshProperty();
}

void EquipPanel::OnEquipRefresh(EquipType type, const std::string& id) {
  ShowPreviewHero(true);
  // The list is not sorted again here, so an item that has gained levels keeps its place until the
  // next rebuild.
  RefreshInScrollItem(type, id);
  RefreshProperty();
}

void EquipPanel::OnCloseBtnClick() { CloseOnce(closing_, kOutState, [this] { Closed(); }); }

void EquipPanel::Closed() {
  // Destroyed at once, the panel stays readable until the frame's end.
  DirectDestroy();
  // The callback is optional and runs while this panel can still be read, so it may look at the
  // panel's fields.
  if (onCloseCallback) onCloseCallback();
  keys_.Unregister();
}
