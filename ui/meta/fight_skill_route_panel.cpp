/*
 * Keeps four chain cells, the three bars between them and an idle cell in step with the player's
 * chosen skills and with three bus events. Awake finds the children and leaves only the first slot
 * lit; Start fills the cells from the records. After that UseSkillSlot punches a slot and arms one
 * shared timer, which Update turns into the width of a bar. The class does not call
 * RegisterListener itself, so its user decides whether the display follows the events, while
 * OnDestroy takes the handlers off in either case.
 */
#include "ui/meta/fight_skill_route_panel.hpp"

#include <any>
#include <optional>
#include <utility>

#include "data/config/player_skill_template.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/core/singleton.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/skill_item.hpp"

namespace {

constexpr const char* kLinkBars[] = {"Skill01_02", "Skill02_03", "Skill03_04"};

// Positions count from 0 and object names from 1: position 2 gives "Skill03".
std::string SlotName(int skillIdx) { return "Skill0" + std::to_string(skillIdx + 1); }

// Frame and icon are separate images with their own colours, so both are set; a missing slot, icon
// or image is skipped.
void Tint(engine::GameObject* slot, engine::Color tint) {
  if (!slot) return;
  if (auto* frame = slot->GetComponent<engine::Image>()) frame->color = tint;
  if (engine::Transform* icon = slot->transform()->Find("icon"))
    if (auto* picture = icon->gameObject()->GetComponent<engine::Image>()) picture->color = tint;
}

// The (branch, position) pair of an EnableSkillSlot or UseSkillSlot trigger.
std::optional<std::pair<int, int>> BranchAndPosition(const EventParams& params) {
  if (params.size() < 2) return std::nullopt;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a trigger
  // with other parameter types is ignored.
  const int* branch = std::any_cast<int>(&params[0]);
  const int* position = std::any_cast<int>(&params[1]);
  if (!branch || !position) return std::nullopt;
  return std::pair{*branch, *position};
}

const PlayerSkillTemplate* SkillRow(const std::string& id) {
  const PlayerSkillTemplate* row = PlayerSkillTemplate::Tem(id);
  if (!row)
    if (engine::World* world = engine::World::Active())
      world->log().Warning("FightSkillRoutePanel: no PlayerSkillTemplate row \"" + id + "\"; its cell keeps its look");
  return row;
}

void ShowInCell(engine::GameObject* slot, const std::string& id) {
  if (!slot) return;
  SkillItem* cell = slot->GetComponent<SkillItem>();
  const PlayerSkillTemplate* row = SkillRow(id);
  if (cell && row) cell->RefreshItem(*row, SkillItemFromType::FromRoutePanel);
}

}  // namespace

void FightSkillRoutePanel::InitUI() {
  if (engine::Transform* branch = transform()->Find("Skill/branch01")) _skillBranchA = branch->gameObject();
  if (engine::Transform* idle = transform()->Find("Skill_S")) _skillIdle = idle->gameObject();
  // The handles stand in the same order as kLinkBars, since one index picks both the name and the
  // field it fills.
  engine::Handle<engine::Transform>* bars[] = {&_skillBranchA_01_02, &_skillBranchA_02_03, &_skillBranchA_03_04};
  for (int i = 0; i < 3; ++i)
    if (engine::GameObject* bar = QJUtils::FindObjectByNameInAllChildren(_skillBranchA.get(), kLinkBars[i]))
      *bars[i] = bar->transform();
  if (!_skillBranchA) world().log().Warning("FightSkillRoutePanel: no \"Skill/branch01\"; the chain shows nothing");
  // The order matters: the first call darkens every slot and empties the bars, so position 0 can
  // be lit only after it.
  DisableAllSkillSlot();
  EnableSkillSlot(0, 0);
}

void FightSkillRoutePanel::Start() {
  RefreshBranchAItem();
  RefreshIdleItem();
}

engine::GameObject* FightSkillRoutePanel::ChainSlot(int skillIdx) const {
  engine::GameObject* branch = _skillBranchA.get();
  // The range check lets positions from bus events come in unchecked; one outside 0 to 3 gives
  // null, which Tint and UseSkillSlot accept.
  if (!branch || skillIdx < 0 || skillIdx >= kChainSlots) return nullptr;
  engine::Transform* slot = branch->transform()->Find(SlotName(skillIdx));
  return slot ? slot->gameObject() : nullptr;
}

engine::Transform* FightSkillRoutePanel::LinkBar(int skillIdx) const {
  switch (skillIdx) {
    case 0: return _skillBranchA_01_02.get();
    case 1: return _skillBranchA_02_03.get();
    case 2: return _skillBranchA_03_04.get();
    default: return nullptr;
  }
}

void FightSkillRoutePanel::RefreshBranchAItem() {
  for (int p = 0; p < kChainSlots; ++p) {
    const std::string id = RecordUtil::GetMainSkillId(p);
    // The first empty position ends the chain: with skills at 0 and 1 only, the cells at 2 and 3
    // keep the look they had.
    if (id.empty()) break;
    ShowInCell(ChainSlot(p), id);
  }
}

void FightSkillRoutePanel::RefreshIdleItem() { ShowInCell(_skillIdle.get(), RecordUtil::GetIdleSkillId()); }

// Lighting or darkening the whole chain also stops the running fill and empties the bars.
void FightSkillRoutePanel::TintAllChainSlots(engine::Color tint) {
  for (int p = 0; p < kChainSlots; ++p) Tint(ChainSlot(p), tint);
  ResetAllProgress();
}

void FightSkillRoutePanel::EnableAllSkillSlot() { TintAllChainSlots(kLit); }
void FightSkillRoutePanel::DisableAllSkillSlot() { TintAllChainSlots(kDark); }

void FightSkillRoutePanel::ResetAllProgress() {
  _updateProgress = false;
  _curTime = 0;
  // Four slots have three bars between them, so the loop ends at position 2. An x scale of 0 makes
  // a bar empty.
  for (int p = 0; p < kChainSlots - 1; ++p)
    if (engine::Transform* bar = LinkBar(p)) bar->SetLocalScale({0, 1, 1});
}

void FightSkillRoutePanel::ActiveSingleSlot(int skillIdx) { Tint(ChainSlot(skillIdx), kLit); }

void FightSkillRoutePanel::EnableSkillSlot(int branchIdx, int skillIdx) {
  if (branchIdx != 0) return;
  ActiveSingleSlot(skillIdx);
}

// A repeat for the position used last is ignored until a punch ends and sets _curUseSkillIdx back
// to -1. Without that a quick second event would start another punch on a slot that is still
// moving.
void FightSkillRoutePanel::UseSkillSlot(int branchIdx, int skillIdx) {
  if (branchIdx != 0 || skillIdx == _curUseSkillIdx) return;
  _curUseSkillIdx = skillIdx;
  // All bars share one timer: using position 1 while bar 0 fills moves the timer to bar 1, and bar
  // 0 stays where it was until the next reset. Position 3 has no bar, so a running fill goes on.
  if (engine::Transform* bar = LinkBar(skillIdx)) {
    const PlayerSkillTemplate* row = SkillRow(RecordUtil::GetMainSkillId(skillIdx));
    _curProgressTran = bar;
    _curTime = 0;
    // A missing row gives a duration of 0, which Update shows as a full bar on its next run.
    _curDuration = row ? row->duration : 0;
    _updateProgress = true;
  }
  engine::GameObject* slot = ChainSlot(skillIdx);
  if (!slot) return;
  // The callback runs when the punch has ended, and the panel or the slot may be gone by then, so
  // it holds handles and tests them.
  engine::SequenceRef punch = world().Get<engine::TweenManager>().CreateSequence();
  punch.Append(engine::TweenPunchPosition(slot->transform(), {0, 20, 0}, kPunchSeconds, 1, 0.1f))
      .AppendCallback([self = engine::Handle<FightSkillRoutePanel>(this), slot = engine::Handle<engine::GameObject>(slot)] {
        if (!self) return;
        self->_curUseSkillIdx = -1;
        Tint(slot.get(), kDark);
      })
      .SetTarget(gameObject());
}

void FightSkillRoutePanel::Update() {
  if (!_updateProgress) return;
  // With a duration of 2 and 0.5 elapsed the bar's x scale is 0.25. The time is clamped before the
  // division, so the last step sets exactly 1 and the bar never overshoots.
  _curTime += world().time().deltaTime;
  if (_curTime >= _curDuration) {
    _curTime = _curDuration;
    _updateProgress = false;
  }
  // A fill of no length shows full at once.
  const float fill = _curDuration > 0 ? _curTime / _curDuration : 1.0f;
  if (engine::Transform* bar = _curProgressTran.get()) bar->SetLocalScale({fill, 1, 1});
}

void FightSkillRoutePanel::RegisterListener() {
  ListenerManager* bus = ListenerManager::Instance();
  if (!bus) return;
  // The handlers are kept as members because UnRegisterListener compares them with the ones the
  // bus holds.
  onDisableAll_ = EventMgr(this, [this](const EventParams&) { DisableAllSkillSlot(); });
  onEnableSlot_ = EventMgr(this, [this](const EventParams& params) {
    if (auto at = BranchAndPosition(params)) EnableSkillSlot(at->first, at->second);
  });
  onUseSlot_ = EventMgr(this, [this](const EventParams& params) {
    if (auto at = BranchAndPosition(params)) UseSkillSlot(at->first, at->second);
  });
  bus->Register(ListenerType::DisableAllSkillSlot, onDisableAll_);
  bus->Register(ListenerType::EnableSkillSlot, onEnableSlot_);
  bus->Register(ListenerType::UseSkillSlot, onUseSlot_);
}

void FightSkillRoutePanel::UnRegisterListener() {
  // No bus during the scene's teardown; never made one for this.
  ListenerManager* bus = world().Get<SingletonState<ListenerManager>>()._instance.get();
  if (!bus) return;
  // Only this display's own handlers come off: a display that never registered (the skill
  // screen's) leaves the fight display's keys alone.
  const std::pair<const char*, const EventMgr*> mine[] = {{ListenerType::DisableAllSkillSlot, &onDisableAll_},
                                                          {ListenerType::EnableSkillSlot, &onEnableSlot_},
                                                          {ListenerType::UseSkillSlot, &onUseSlot_}};
  for (const auto& [key, handler] : mine) {
    // UnRegister takes only the key, so the comparison has to come first; without it the call
    // would remove whichever handler holds that key.
    auto it = bus->EventListerDict.find(key);
    if (it != bus->EventListerDict.end() && it->second == *handler) bus->UnRegister(key);
  }
}
