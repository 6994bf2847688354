// Owned skills and their levels, the skill chain and the idle skill.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/config/player_skill_template.hpp"
#include "data/records/loaded_records.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "data/rules/level_formula.hpp"

namespace {

// Writes the whole dictionary of owned skills; without an active world the change stays in memory.
void WriteOwnedSkills(const PlayerData& player) {
  if (std::optional<SavedValues> saved = SavedValues::Active())
    saved->WriteDict(PlayerData::kOwnSkillLevelDictKey, player.ownSkillLevelDict);
}

// Reports a missing row and returns null, leaving the fallback to the caller: CheckSkillIsMaxLevel
// treats the skill as finished, GetSkillLevelUpCost answers 0.
const PlayerSkillTemplate* SkillRow(const std::string& id, const char* operation) {
  const PlayerSkillTemplate* row = PlayerSkillTemplate::Tem(id);
  if (!row)
    ReportRecordError(std::string("RecordUtil: ") + operation + " of skill \"" + id +
                      "\", which PlayerSkillTemplate lacks");
  return row;
}

// The sign is tested before the cast, so a negative position never turns into a large unsigned
// one. A list of 4 accepts 0 to 3, and an empty list accepts nothing.
bool InRange(const std::vector<std::string>& list, int pos) {
  return pos >= 0 && static_cast<std::size_t>(pos) < list.size();
}

// Overwrites an existing slot and never appends, so the list keeps its length whatever position is
// passed.
void SetSlot(std::vector<std::string>& list, int pos, const std::string& id) {
  if (InRange(list, pos)) list[static_cast<std::size_t>(pos)] = id;
}

// Returns a copy, so the caller's text does not change when the slot is set later.
std::string GetSlot(const std::vector<std::string>& list, int pos) {
  return InRange(list, pos) ? list[static_cast<std::size_t>(pos)] : std::string();
}

}  // namespace

bool RecordUtil::CheckHasSkill(const std::string& id) {
  const PlayerData* player = LoadedPlayerData("CheckHasSkill");
  return player && player->ownSkillLevelDict.Contains(id);
}

void RecordUtil::GetNewSkill(const std::string& id) {
  PlayerData* player = LoadedPlayerData("GetNewSkill");
  // Add answers false for a skill already owned, so its level is not reset to 1 and nothing is
  // written.
  if (!player || !player->ownSkillLevelDict.Add(id, 1)) return;
  WriteOwnedSkills(*player);
}

int RecordUtil::GetSkillLevel(const std::string& id) {
  const PlayerData* player = LoadedPlayerData("GetSkillLevel");
  // The answer 1 also covers records not yet loaded, so it does not prove ownership; CheckHasSkill
  // does.
  return player ? player->ownSkillLevelDict.GetOr(id, 1) : 1;
}

bool RecordUtil::CheckSkillIsMaxLevel(const std::string& id) {
  const PlayerSkillTemplate* row = SkillRow(id, "CheckSkillIsMaxLevel");
  if (!row) return true;
  // A skill not owned is compared as level 1: below the cap when maxLevel is 5, but at it when
  // maxLevel is 1.
  return GetSkillLevel(id) >= row->maxLevel;
}

void RecordUtil::SkillLevelUp(const std::string& id) {
  PlayerData* player = LoadedPlayerData("SkillLevelUp");
  if (!player) return;
  // Find points into the dictionary, so the increment below changes the record itself, which is
  // then written whole.
  int* level = player->ownSkillLevelDict.Find(id);
  if (!level) return;
  ++*level;
  WriteOwnedSkills(*player);
}

int RecordUtil::GetSkillLevelUpCost(const std::string& id) {
  const PlayerSkillTemplate* row = SkillRow(id, "GetSkillLevelUpCost");
  if (!row) return 0;
  const int price =
      CaculateProperty(GetSkillLevel(id), static_cast<float>(row->lvUpCost_a), static_cast<float>(row->lvUpCost_b));
  // The formula's price is a whole number before the factor is applied: 35 with a factor of 0.5
  // gives 17.5, which rounds to the even 18.
  return RoundHalfToEven(State().extraDiscount * static_cast<float>(price));
}

void RecordUtil::SetMainSkill(int pos, const std::string& id) {
  // Neither ownership nor a repeat of the id in another slot is checked here; a caller that cares
  // asks CheckHasSkill or CheckIdInMainSkillList first.
  if (PlayerData* player = LoadedPlayerData("SetMainSkill")) SetSlot(player->mainSkillList, pos, id);
}

std::string RecordUtil::GetMainSkillId(int pos) {
  const PlayerData* player = LoadedPlayerData("GetMainSkillId");
  return player ? GetSlot(player->mainSkillList, pos) : std::string();
}

// Compares whole ids slot by slot, so an empty id is found when a slot holds an empty text. Before
// the load the answer is false.
bool RecordUtil::CheckIdInMainSkillList(const std::string& id) {
  const PlayerData* player = LoadedPlayerData("CheckIdInMainSkillList");
  return player &&
         std::find(player->mainSkillList.begin(), player->mainSkillList.end(), id) != player->mainSkillList.end();
}

void RecordUtil::SetIdleSkillId(const std::string& id) {
  if (PlayerData* player = LoadedPlayerData("SetIdleSkillId")) player->idleSkillId = id;
}

std::string RecordUtil::GetIdleSkillId() {
  const PlayerData* player = LoadedPlayerData("GetIdleSkillId");
  // An empty text can mean that the records are not loaded or that the stored id itself is empty.
  return player ? player->idleSkillId : std::string();
}

// Uses the same bounds check as the chain, so while the list is empty each position falls outside
// it and the id is dropped without an error line.
void RecordUtil::SetSubASkill(int pos, const std::string& id) {
  if (PlayerData* player = LoadedPlayerData("SetSubASkill")) SetSlot(player->subASkillList, pos, id);
}

std::string RecordUtil::GetSubASkillId(int pos) {
  const PlayerData* player = LoadedPlayerData("GetSubASkillId");
  return player ? GetSlot(player->subASkillList, pos) : std::string();
}

void RecordUtil::SetSubBSkill(int pos, const std::string& id) {
  if (PlayerData* player = LoadedPlayerData("SetSubBSkill")) SetSlot(player->subBSkillList, pos, id);
}

std::string RecordUtil::GetSubBSkillId(int pos) {
  const PlayerData* player = LoadedPlayerData("GetSubBSkillId");
  return player ? GetSlot(player->subBSkillList, pos) : std::string();
}

void RecordUtil::SetSubCSkill(int pos, const std::string& id) {
  if (PlayerData* player = LoadedPlayerData("SetSubCSkill")) SetSlot(player->subCSkillList, pos, id);
}

// With an empty list the bounds check fails for each position, which gives the empty text instead
// of reading past the end.
std::string RecordUtil::GetSubCSkillId(int pos) {
  const PlayerData* player = LoadedPlayerData("GetSubCSkillId");
  return player ? GetSlot(player->subCSkillList, pos) : std::string();
}
