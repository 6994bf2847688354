// Gold and diamonds: gains in memory, costs paid and written at once, and the save a counted
// gain calls when it ends.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/loaded_records.hpp"
#include "data/records/record_util.hpp"
#include "data/records/saved_values.hpp"
#include "engine/core/world.hpp"

namespace {

// balance + change, never below 0 and never past the int range.
int AddClamped(int balance, int change) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + change;
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// Pays `cost` from `balance` unless it would go below 0. A cost below 0 would pay the player
// instead: refused with an error line naming the operation.
bool Pay(int& balance, int cost, std::string_view operation) {
  if (cost < 0) {
    ReportRecordError("RecordUtil: " + std::string(operation) + "(" + std::to_string(cost) +
                      ") refused: a cost cannot be below 0");
    return false;
  }
  const std::int64_t left = static_cast<std::int64_t>(balance) - cost;
  if (left < 0) return false;
  balance = static_cast<int>(left);
  return true;
}

}  // namespace

void RecordUtil::AddGold(int get) { State().coin = AddClamped(State().coin, get); }

bool RecordUtil::CostGold(int cost) {
  if (!Pay(State().coin, cost, "CostGold")) return false;
  SaveGold();
  TopBar().UpdateGold();
  return true;
}

void RecordUtil::AddDiamond(int get) { State().diamond = AddClamped(State().diamond, get); }

bool RecordUtil::CostDiamond(int cost) {
  if (!Pay(State().diamond, cost, "CostDiamond")) return false;
  SaveDiamond();
  TopBar().UpdateDiamond();
  return true;
}

void RecordUtil::SaveGain(ItemType type) {
  switch (type) {
    case ItemType::Coin:
      SaveGold();
      return;
    case ItemType::Diamond:
      SaveDiamond();
      return;
    case ItemType::Exp:
      if (PlayerData* player = playerData()) {
        player->SaveExpAndLevel();
      } else if (engine::World* world = engine::World::Active()) {
        world->log().Error("RecordUtil: SaveGain(Exp) before the records were loaded; nothing written");
      }
      return;
    default:
      return;  // energy, keys and items are written by their own operations
  }
}
