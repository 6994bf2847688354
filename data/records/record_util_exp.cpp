// Experience and level-ups.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/config/player_base_template.hpp"
#include "data/records/loaded_records.hpp"
#include "data/records/record_util.hpp"
#include "data/rules/level_formula.hpp"

namespace {

// The need of `level`; none, with an error line, when the table lacks the row "exp".
std::optional<int> NeedToLeave(int level) {
  const PlayerBaseTemplate* row = PlayerBaseTemplate::Tem("exp");
  if (!row) {
    ReportRecordError("RecordUtil: PlayerBaseTemplate has no row \"exp\"; no level can be left");
    return std::nullopt;
  }
  return CaculateProperty(level, row->value_a, row->value_b);
}

}  // namespace

int RecordUtil::GetLevelUpExp(int level) { return NeedToLeave(level).value_or(std::numeric_limits<int>::max()); }

// The check stands before the factor so that a gain of 0 cannot pay for a level that an earlier
// surplus already covers; AddFactoredExp itself accepts 0 and would.
bool RecordUtil::AddExp(int exp) {
  if (exp <= 0) return false;
  return AddFactoredExp(FactoredExp(exp));
}

int RecordUtil::FactoredExp(int exp) { return RoundHalfToEven(State().extraExpRatio * static_cast<float>(exp)); }

bool RecordUtil::AddFactoredExp(int gained) {
  if (gained < 0) return false;
  PlayerData* player = LoadedPlayerData("AddExp");
  if (!player) return false;
  const std::optional<int> need = NeedToLeave(player->level);
  // Summed in 64 bits and then capped, so a huge gain stops at the largest int instead of
  // overflowing.
  const std::int64_t total = static_cast<std::int64_t>(player->curExp) + gained;
  player->curExp = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
  // Without a need the experience is still kept, only no level is paid. With a need of 100, curExp
  // 90 and a gain of 250, the total of 340 leaves 240 and raises the level by one.
  if (!need || player->curExp < *need) return false;
  player->curExp -= *need;
  ++player->level;
  return true;
}

bool RecordUtil::CheckExpCanLevelUp(int exp) {
  PlayerData* player = LoadedPlayerData("CheckExpCanLevelUp");
  if (!player) return false;
  const std::optional<int> need = NeedToLeave(player->level);
  // The sum is 64-bit here too, and a missing "exp" row answers false.
  return need && static_cast<std::int64_t>(player->curExp) + exp >= *need;
}
