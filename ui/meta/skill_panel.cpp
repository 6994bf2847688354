/*
 * Ties the chain display, the skill list and the detail together through bus events and one shared
 * value, the selected slot. A tap on a chain cell selects a slot and refills the list, a tap on a
 * list cell opens the detail, and the detail's equip event puts the skill into the selected slot.
 * The chain and the idle skill are changed in the records straight away but saved only in
 * OnCloseBtnClick.
 */
#include "ui/meta/skill_panel.hpp"

#include <any>
#include <string>

#include "data/config/player_skill_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/panel_manager.hpp"
#include "ui/level/jump_panel.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/fight_skill_route_panel.hpp"
#include "ui/meta/skill_exhibition_panel.hpp"
#include "ui/meta/skill_item.hpp"
#include "ui/meta/skill_select_panel.hpp"

void SkillPanel::SuperOnAwake() {
  _closeBtn = meta_cells::AttachButton(this, transform(), "CloseBtn", &SkillPanel::OnCloseBtnClick);
  _skillRoutePanel = meta_cells::ComponentAt<FightSkillRoutePanel>(transform(), "FightSkillRoutePanel");
  _skillSelectPanel = meta_cells::ComponentAt<SkillSelectPanel>(transform(), "SkillSelectPanel");
  _skillExhibitionPanel = meta_cells::ComponentAt<SkillExhibitionPanel>(transform(), "SkillExhibitionPanel");
  // A missing part is logged and the screen goes on without it; each later use tests its handle
  // first.
  if (!_skillRoutePanel || !_skillSelectPanel || !_skillExhibitionPanel)
    world().log().Error("SkillPanel: the template lacks its chain display, list or detail");
  if (FightSkillRoutePanel* route = _skillRoutePanel.get()) {
    route->EnableAllSkillSlot();
    // Here the chain's cells are the slot selectors; in a fight the same display lets taps by.
    for (SkillItem* cell : route->gameObject()->GetComponentsInChildren<SkillItem>(true))
      if (auto* frame = cell->gameObject()->GetComponent<engine::Image>()) frame->raycastTarget = true;
  }
  // Opens on the preselected slot 1, so the list is filled before the first tap.
  ShowSelectPanel(true);

  keys_.Add(ListenerType::SkillItemClick, EventMgr(this, [this](const EventParams& p) {
    // Each argument comes back as a pointer, null when it is absent or of another type, and an
    // event with any of them missing is dropped. The row is itself a pointer, so `skill` can be
    // valid while `*skill` is null.
    const auto* skill = meta_cells::EventArg<const PlayerSkillTemplate*>(p, 0);
    const auto* from = meta_cells::EventArg<SkillItemFromType>(p, 1);
    const auto* slot = meta_cells::EventArg<int>(p, 2);
    const auto* locked = meta_cells::EventArg<bool>(p, 3);
    if (skill && from && slot && locked) OnSkillItemClick(*skill, static_cast<int>(*from), *slot, *locked);
  }));
  // Without the reset to -1, a tap on the slot shown last would count as already selected and
  // could not reopen the list.
  keys_.Add(ListenerType::SkillSelectClose, EventMgr(this, [this](const EventParams&) { _curSelectSoltIndex = -1; }));
  keys_.Add(ListenerType::SkillExhibitionClose, EventMgr(this, [this](const EventParams&) { RebuildList(); }));
  keys_.Add(ListenerType::SkillEquiped, EventMgr(this, [this](const EventParams& p) {
    if (const auto* key = meta_cells::EventArg<std::string>(p, 0)) OnSkillEquiped(*key);
  }));
  keys_.Add(ListenerType::SkillUnlock, EventMgr(this, [this](const EventParams&) { RebuildList(); }));
  // Goes through the same close as the button, so the chain is saved on the way to the gacha too.
  keys_.Add(ListenerType::JumpToDrawPanel, EventMgr(this, [this](const EventParams&) { OnCloseBtnClick(); }));
  keys_.Register();

  if (TopPanel* top = TopPanel::Instance()) top->SetStyle(TopPanelStyle::NoSetting);
}

// Brings the list to the front of the flow: the detail is hidden, and the list is switched on in
// case its own button had closed it.
void SkillPanel::ShowSelectPanel(bool isAnim) {
  if (SkillExhibitionPanel* detail = _skillExhibitionPanel.get()) detail->gameObject()->SetActive(false);
  SkillSelectPanel* list = _skillSelectPanel.get();
  if (!list) return;
  list->gameObject()->SetActive(true);
  list->RefreshPanel(_curSelectSoltIndex, isAnim);
}

// Leaves the list active, so it is still there when the detail hides itself.
void SkillPanel::ShowExhibitionPanel(const PlayerSkillTemplate& skillTem) {
  SkillExhibitionPanel* detail = _skillExhibitionPanel.get();
  if (!detail) return;
  detail->gameObject()->SetActive(true);
  detail->InitPanel(skillTem);
}

// With no slot selected (the list closed with its own button) there is no list to rebuild.
void SkillPanel::RebuildList() {
  if (_curSelectSoltIndex < 0) return;
  if (SkillSelectPanel* list = _skillSelectPanel.get()) list->RefreshPanel(_curSelectSoltIndex, false);
}

// Chain cells select a slot whatever their row or lock state, so an empty cell can be chosen as
// well. List cells open the detail, or explain the lock.
void SkillPanel::OnSkillItemClick(const PlayerSkillTemplate* skill, int cellFrom, int slotIndex, bool isLocked) {
  if (cellFrom == static_cast<int>(SkillItemFromType::FromRoutePanel)) {
    if (slotIndex == _curSelectSoltIndex) return;
    _curSelectSoltIndex = slotIndex;
    ShowSelectPanel(true);
    return;
  }
  if (!isLocked) {
    if (skill) ShowExhibitionPanel(*skill);
    return;
  }
  // A level only gets the tip, since the offer leads to the gacha and would take the player out of
  // the fight.
  if (fromType == UIFromType::Level) {
    GameHelper::ShowTips("技能未解锁");
    return;
  }
  if (engine::GameObject* canvas = world().Find("Canvas"))
    PanelManager::Create<JumpPanel>(JumpPanel::kPath, canvas->transform());
}

void SkillPanel::OnSkillEquiped(const std::string& key) {
  const int slot = _curSelectSoltIndex;
  if (slot < 0) {
    world().log().Warning("SkillPanel: skill " + key + " equipped with no slot selected; nothing changes");
    return;
  }
  FightSkillRoutePanel* route = _skillRoutePanel.get();
  // Slot 0 is the idle skill; slots 1 to 4 map to the chain's indices 0 to 3, so slot 3 writes
  // index 2.
  if (slot == 0) {
    RecordUtil::SetIdleSkillId(key);
    if (route) route->RefreshIdleItem();
  } else {
    RecordUtil::SetMainSkill(slot - 1, key);
    if (route) route->RefreshBranchAItem();
  }
  // The selected slot stays as it is, so further skills can be tried in it.
  RebuildList();
}

void SkillPanel::OnCloseBtnClick() {
  // The close button and the jump to the gacha both lead here; the flag keeps the callback and the
  // save from running twice.
  if (closed_) return;
  closed_ = true;
  // Destroyed at once, the panel stays readable until the frame's end: the steps below run
  // on what it holds.
  DirectDestroy();
  // Runs before the save, so the callback finds the new chain in memory but not yet written.
  if (onCloseCallback) onCloseCallback();
  keys_.Unregister();
  if (PlayerData* player = RecordUtil::playerData()) player->SaveSkillSet();
}
