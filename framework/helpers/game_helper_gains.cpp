// The counted gains: an amount added to the player's record step by step while its counter on
// the top bar runs up, then saved when the count ends.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include "data/config/game_setting.hpp"
#include "data/records/level_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/counted_gains.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

constexpr float kGainDelay = 1.0f;
constexpr float kGainDuration = 1.0f;

// units * value within the int range.
int Times(int units, int value) {
  const std::int64_t product = static_cast<std::int64_t>(units) * value;
  return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void AddBaseStep(ItemType type, int increment) {
  TopBarRefresh& bar = RecordUtil::TopBar();
  switch (type) {
    case ItemType::Coin:
      RecordUtil::AddGold(increment);
      bar.UpdateGold();
      return;
    case ItemType::Diamond:
      RecordUtil::AddDiamond(increment);
      bar.UpdateDiamond();
      return;
    case ItemType::Energy:
      RecordUtil::SetCurEnergy(RecordUtil::energy() + increment);
      bar.UpdateEnergy();
      return;
    default:
      return;
  }
}

// The experience of a drop, factored once as a whole: each step hands on the part of the
// factored total that the units counted so far have reached, so the steps sum to it exactly.
class ExpShare {
 public:
  explicit ExpShare(int units) : units_(units), total_(GameHelper::DropExp(units)) {}

  int Next(int increment) {
    counted_ = std::min(counted_ + increment, units_);
    const int reached = static_cast<int>(static_cast<std::int64_t>(total_) * counted_ / units_);
    const int part = reached - given_;
    given_ = reached;
    return part;
  }

 private:
  int units_;
  int total_;
  int counted_ = 0;
  int given_ = 0;
};

void AddExpStep(int gained) {
  TopBarRefresh& bar = RecordUtil::TopBar();
  const bool levelUp = gained > 0 && RecordUtil::AddFactoredExp(gained);
  bar.UpdateExp();
  if (levelUp) {
    bar.UpdatePlayerLevel();
    GameHelperLinks::Level().OnPlayerLevelUp();
  }
}

void AddDropStep(ItemType type, int increment) {
  const GameSetting& setting = GameSetting::Instance();
  switch (type) {
    case ItemType::Coin:
      RecordUtil::AddGold(Times(increment, setting.dropGoldValue));
      RecordUtil::TopBar().UpdateGold();
      return;
    case ItemType::Diamond:
      RecordUtil::AddDiamond(Times(increment, setting.dropDiamondValue));
      RecordUtil::TopBar().UpdateDiamond();
      return;
    case ItemType::TreasureKey:
      // One key per unit, however many units a long frame brought; the cap still holds.
      if (LevelData* level = RecordUtil::levelData()) {
        level->GetTreasureKeys(increment);
      } else if (engine::World* world = engine::World::Active()) {
        world->log().Error("AddDropNumSmooth: treasure keys before the records were loaded; none kept");
      }
      GameHelperLinks::Level().RefreshKeys();
      return;
    case ItemType::Hp_S:
      GameHelperLinks::Level().HealPlayer(Times(increment, setting.HP_S_Recovery));
      return;
    case ItemType::Hp_L:
      GameHelperLinks::Level().HealPlayer(Times(increment, setting.HP_L_Recovery));
      return;
    default:
      return;
  }
}

// Whether a count can start; a negative amount is refused with an error line.
engine::World* CountWorld(const char* caller, int dropNum) {
  engine::World* world = engine::World::Active();
  if (!world || dropNum == 0) return nullptr;
  if (dropNum < 0) {
    world->log().Error(std::string(caller) + ": cannot count " + std::to_string(dropNum) + "; nothing added");
    return nullptr;
  }
  return world;
}

}  // namespace

void GameHelper::AddBaseNumSmooth(ItemType dropType, int dropNum) {
  engine::World* world = CountWorld("AddBaseNumSmooth", dropNum);
  if (!world) return;
  CountedGains::Start(
      *world, dropNum, kGainDelay, kGainDuration, [dropType](int increment) { AddBaseStep(dropType, increment); },
      [dropType] { RecordUtil::SaveGain(dropType); });
}

void GameHelper::AddDropNumSmooth(ItemType dropType, int dropNum, ED_Void_I addOneCb) {
  engine::World* world = CountWorld("AddDropNumSmooth", dropNum);
  if (!world) return;
  std::function<void(int)> add;
  if (dropType == ItemType::Exp) {
    add = [share = ExpShare(dropNum)](int increment) mutable { AddExpStep(share.Next(increment)); };
  } else {
    add = [dropType](int increment) { AddDropStep(dropType, increment); };
  }
  CountedGains::Start(
      *world, dropNum, kGainDelay, kGainDuration,
      [add = std::move(add), addOneCb = std::move(addOneCb)](int increment) {
        add(increment);
        if (addOneCb) addOneCb(increment);
      },
      [dropType] { RecordUtil::SaveGain(dropType); });
}

int GameHelper::DropExp(int units) {
  return RecordUtil::FactoredExp(Times(units, GameSetting::Instance().dropExpValue));
}
