/*
 * Keeps the game's saved values in one RecordState per world and writes changes through to
 * storage. LoadData fills the state; the setters change memory first and then write their key, so
 * without active saved values the change lives in memory only. SaveGold and SaveDiamond store the
 * amounts that the state already holds. The top bar is a registered display that can be asked for
 * at any time, even after its owner is gone.
 */
#include "data/records/record_util.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/config/game_setting.hpp"
#include "data/records/saved_values.hpp"
#include "data/records/time_util.hpp"
#include "engine/core/world.hpp"

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
// For a float, min() is the smallest positive normal value, not the most negative one, so as a
// lower bound it lies just above 0.
constexpr float kLeastFactor = std::numeric_limits<float>::min();
constexpr float kMostFloat = std::numeric_limits<float>::max();

}  // namespace

// Outside any world one static state is handed out, so callers get a usable reference either way.
// What is written there lasts for the rest of the process and is not copied into a world that
// starts later.
RecordState& RecordUtil::State() {
  if (engine::World* world = engine::World::Active()) return world->Get<RecordState>();
  static RecordState withoutWorld;
  return withoutWorld;
}

void RecordUtil::LoadData() {
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  RecordState& state = State();

  // Made once and refilled in place, so a pointer to the record stays good over a later load. The
  // player loads before the energy is read, because the energy's fallback depends on the level.
  if (!state.playerData) state.playerData = std::make_unique<PlayerData>();
  state.playerData->Load();
  if (!state.levelData) state.levelData = std::make_unique<LevelData>();
  state.levelData->Load();

  state.mapId = saved->ReadInt(kMapIdKey, GameSetting::Instance().firstLevelId);
  state.coin = saved->ReadInt(kGoldKey, 0, 0, kMaxInt);
  state.diamond = saved->ReadInt(kDiamondKey, 0, 0, kMaxInt);
  // The cap uses the extra of the previous load (0 on the first): the extra is read below.
  state.energy = saved->ReadInt(kEnergyKey, GetMaxEnergyByLevel(state.playerData->level));

  state.hasFirstCharge = saved->ReadInt(kHasFirstChargeKey, 0, 0, 1);
  state.extraEnergy = saved->ReadInt(kExtraEnergyKey, 0, 0, kMaxInt);
  // The factors are above 0: 1 is none, and a stored 0 would make everything free or worthless.
  state.extraDiscount = saved->ReadFloat(kExtraDiscountKey, 1.0f, kLeastFactor, kMostFloat);
  state.extraExpRatio = saved->ReadFloat(kExtraExpRatioKey, 1.0f, kLeastFactor, kMostFloat);

  // Runs after the reads above because it tests the first-charge flag and both factors.
  CheckFirstChargeExtraTimeLimit();

  state.normalBgColorIndex = saved->ReadInt(kNormalBgColorIndexKey, 1);
  state.fightBgColorIndex = saved->ReadInt(kFightBgColorIndexKey, 2);
}

void RecordUtil::SaveGold() {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kGoldKey, State().coin);
}

void RecordUtil::SaveDiamond() {
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kDiamondKey, State().diamond);
}

void RecordUtil::SaveMapId(int id) {
  State().mapId = id;
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kMapIdKey, id);
}

// The produce time is written only when none is stored, so a further change of energy does not
// restart a running wait. The amount is kept as given, without a check against the cap.
void RecordUtil::SetCurEnergy(int en) {
  State().energy = en;
  std::optional<SavedValues> saved = SavedValues::Active();
  if (!saved) return;
  saved->WriteInt(kEnergyKey, en);
  if (!saved->ReadTime(kEnergyProduceTimeKey)) saved->WriteTime(kEnergyProduceTimeKey, TimeUtil::Now());
}

void RecordUtil::SetHasFirstCharge() {
  State().hasFirstCharge = 1;
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kHasFirstChargeKey, 1);
}

void RecordUtil::SetExtraEnergy(int extra) {
  State().extraEnergy = extra;
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteInt(kExtraEnergyKey, extra);
}

void RecordUtil::SetExtraDiscount(float extra) {
  State().extraDiscount = extra;
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteFloat(kExtraDiscountKey, extra);
}

void RecordUtil::SetExtraExpRatio(float extra) {
  State().extraExpRatio = extra;
  if (std::optional<SavedValues> saved = SavedValues::Active()) saved->WriteFloat(kExtraExpRatioKey, extra);
}

// One extra point for every two levels above the first: levels 1 and 2 add 0, levels 3 and 4 add
// 1, level 5 adds (5 - 1) / 2 = 2. The sum is made in 64 bits and clamped, since the saved extra
// alone may be as large as an int can hold.
int RecordUtil::GetMaxEnergyByLevel(int playerLevel) {
  const std::int64_t levelBonus = playerLevel > 1 ? (static_cast<std::int64_t>(playerLevel) - 1) / 2 : 0;
  const std::int64_t cap = GameSetting::Instance().baseEnergy + levelBonus + State().extraEnergy;
  return static_cast<int>(std::clamp<std::int64_t>(cap, std::numeric_limits<int>::min(), kMaxInt));
}

// Before the first load level 1 stands in, which adds no bonus.
int RecordUtil::GetMaxEnergy() {
  const PlayerData* player = playerData();
  return GetMaxEnergyByLevel(player ? player->level : 1);
}

void RecordUtil::CheckFirstChargeExtraTimeLimit() {
  RecordState& state = State();
  if (state.hasFirstCharge == 0 || state.extraDiscount == 1.0f || state.extraExpRatio == 1.0f) return;
  if (TimeUtil::getEffectTime(kExtraDiscountTimeKey) == TimeSpan::Zero()) SetExtraDiscount(1.0f);
  if (TimeUtil::getEffectTime(kExtraExpTimeKey) == TimeSpan::Zero()) SetExtraExpRatio(1.0f);
}

void RecordUtil::SetTopBar(engine::Component& owner, TopBarRefresh& bar) {
  RecordState& state = State();
  state.topBarOwner = &owner;
  state.topBar = &bar;
}

// Only the bar now registered can clear itself: when a new bar has registered before the old one
// goes, the old one's call changes nothing.
void RecordUtil::ClearTopBar(const TopBarRefresh& bar) {
  RecordState& state = State();
  if (state.topBar != &bar) return;
  state.topBarOwner.reset();
  state.topBar = nullptr;
}

// The raw pointer cannot tell that its bar is gone, so the owner's handle is tested as well.
// Callers get the shared absent bar instead of null and need no check of their own.
TopBarRefresh& RecordUtil::TopBar() {
  static TopBarRefresh absent;
  RecordState& state = State();
  if (!state.topBar || !state.topBarOwner) return absent;
  return *state.topBar;
}
