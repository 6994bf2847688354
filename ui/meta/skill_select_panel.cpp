/*
 * Lists the skills that fit one slot and points a marker at that slot. RefreshPanel stops cells
 * still waiting to appear, moves the marker, clears the box and starts one routine per skill. The
 * slot of the previous refresh, kept in _curSlotIndex, decides whether the marker appears in place
 * or slides. A tap on a cell is handled by the cell itself, not here.
 */
#include "ui/meta/skill_select_panel.hpp"

#include <string>

#include "data/config/player_skill_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/ui/custom_button.hpp"
#include "ui/meta/meta_cells.hpp"
#include "ui/meta/skill_item.hpp"

namespace {
constexpr const char* kMovingMarker = "jiao";
}

void SkillSelectPanel::Awake() { FindParts(); }

// The screen may refresh the list before the list's own Awake has run.
void SkillSelectPanel::FindParts() {
  if (partsFound_) return;
  partsFound_ = true;
  _skillBoxTrans = transform()->Find("skillBox");
  if (!_skillBoxTrans) world().log().Error("SkillSelectPanel: no \"skillBox\"; the list stays empty");
  meta_cells::AttachButton(this, transform(), "bg/x", &SkillSelectPanel::OnCloseBtnClick);
}

// A negative index names the moving marker "jiao", others a fixed one: 2 gives "jiao2". Returns
// null when there is no such child.
engine::GameObject* SkillSelectPanel::Marker(int slotIndex) const {
  engine::Transform* marker = transform()->Find(slotIndex < 0 ? std::string(kMovingMarker)
                                                              : kMovingMarker + std::to_string(slotIndex));
  return marker ? marker->gameObject() : nullptr;
}

// Tells the first refresh by _curSlotIndex still being negative: then the slot's fixed marker is
// simply switched on. Later calls keep all fixed markers hidden and use them only as targets for
// the moving one.
void SkillSelectPanel::PointMarkerAt(int slotIndex) {
  for (int s = 0; s < kSlotCount; ++s)
    if (engine::GameObject* marker = Marker(s)) marker->SetActive(false);
  engine::GameObject* target = Marker(slotIndex);
  if (_curSlotIndex < 0) {
    if (target) target->SetActive(true);
    return;
  }
  engine::GameObject* moving = Marker(-1);
  if (!moving) return;
  moving->SetActive(true);
  if (!target) return;
  // The markers share their anchors, so the slide runs on the anchored x: a marker that was
  // switched off may not have been placed yet, and its local position would be stale.
  auto* rect = moving->GetComponent<engine::RectTransform>();
  auto* to = target->GetComponent<engine::RectTransform>();
  if (!rect || !to) return;
  engine::TweenManager& tweens = world().Get<engine::TweenManager>();
  // Ends a slide still running from a quick earlier tap; otherwise two tweens would write the same
  // x.
  tweens.Kill(rect);
  // The tween may outlast the marker, so its functions hold a handle and test it on each use.
  const engine::Handle<engine::RectTransform> slid(rect);
  tweens
      .To([slid] { return slid ? slid->anchoredPosition.x : 0.0f; },
          [slid](float x) {
            if (slid) slid->anchoredPosition.x = x;
          },
          to->anchoredPosition.x, kMarkerSlideSeconds)
      .SetTarget(rect);
}

void SkillSelectPanel::RefreshPanel(int slotIndex, bool isAnim) {
  FindParts();
  // The cells of the slot shown before never mix into the new list.
  StopAllRoutines();
  PointMarkerAt(slotIndex);
  // Set only after PointMarkerAt, which needs the former value; set earlier, even the first
  // refresh would look like a later one.
  _curSlotIndex = slotIndex;
  meta_cells::DestroyChildren(_skillBoxTrans.get());
  GameTempDataManager* pools = GameTempDataManager::Instance();
  // A slot without an entry leaves the list empty, as the old cells are already gone by now.
  const auto* skills = pools ? pools->skillSlotDict.Find(slotIndex) : nullptr;
  if (!skills) {
    world().log().Warning("SkillSelectPanel: no skills for slot " + std::to_string(slotIndex));
    return;
  }
  // With isAnim, cell i waits i intervals: at 0.1 s apart, the cell at index 3 appears after 0.3
  // s. Without it all delays are 0.
  for (std::size_t i = 0; i < skills->size(); ++i)
    StartRoutine(CreateSkillItem((*skills)[i], isAnim ? static_cast<float>(i) * meta_cells::kCellInterval : 0.0f));
}

engine::Routine SkillSelectPanel::CreateSkillItem(const PlayerSkillTemplate* item, float delay) {
  if (delay > 0) co_await engine::WaitSeconds(delay);
  // Looked up after the wait, because the box may have gone in the meantime.
  engine::Transform* box = _skillBoxTrans.get();
  if (!item || !box) co_return;
  engine::GameObject* cellObject = engine::Instantiate(world(), kCellPath, box, false);
  SkillItem* cell = cellObject ? cellObject->GetComponent<SkillItem>() : nullptr;
  if (!cell) {
    world().log().Error(std::string("SkillSelectPanel: no skill cell template \"") + kCellPath + "\"");
    co_return;
  }
  cell->RefreshItem(*item, SkillItemFromType::FromSelectPanel);
  const PlayerData* player = RecordUtil::playerData();
  // Skills count as locked while there is no player record, so none is offered as owned by
  // mistake.
  if (!player || !player->ownSkillLevelDict.Contains(item->key)) cell->SetLocked(true);
  if (delay > 0) meta_cells::PopIn(cellObject->transform());
}

// Keeps _curSlotIndex, so when the list is reopened the marker slides from where it stood.
// SkillPanel clears its own selection on the event.
void SkillSelectPanel::OnCloseBtnClick() {
  gameObject()->SetActive(false);
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::SkillSelectClose);
}
