// The hero's stats from the player record's level and the worn items, and the worn items on
// its model.
#include <string>

#include "combat/player.hpp"
#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "framework/helpers/game_helper.hpp"

namespace {

// Running totals over the worn items, starting from zero; CaculatePlayerProperty adds the base
// values afterwards.
struct Stats {
  int hp = 0;
  int atk = 0;
  int cri = 0;
};

// What one worn item adds at its owned level; an id its table lacks adds nothing.
template <class Row>
void AddItem(const std::string& id, PlayerData& data, EquipType type, Stats& sum) {
  // Row is the slot's template table, and each one must offer Tem and the six _a and _b columns
  // used below.
  const Row* row = Row::Tem(id);
  if (!row) return;
  const OrderedDict<std::string, int>* levels = data.OwnEquipLevelDict(type);
  // An item with no recorded level, or a slot with no level dictionary, counts as level 1.
  const int level = levels ? levels->GetOr(id, 1) : 1;
  sum.hp += GameHelper::CaculateProperty(level, row->hp_a, row->hp_b);
  sum.atk += GameHelper::CaculateProperty(level, row->atk_a, row->atk_b);
  sum.cri += GameHelper::CaculateProperty(level, row->cri_a, row->cri_b);
}

// The model name of the item in the slot's table, "" when the table lacks the id.
std::string ItemModel(EquipType type, const std::string& id) {
  // An empty name tells RefreshEquipShow to leave the model alone.
  const auto model = [](const auto* row) { return row ? row->model : std::string(); };
  switch (type) {
    case EquipType::Arms: return model(ArmsTemplate::Tem(id));
    case EquipType::Helmet: return model(HelmetTemplate::Tem(id));
    case EquipType::Armor: return model(ArmorTemplate::Tem(id));
  }
  return "";
}

// Shows only the child named `shown` of `holder`.
void ShowOnlyChild(engine::Transform* holder, const std::string& shown) {
  if (!holder) return;
  // If no child has that name, every child ends up hidden.
  for (engine::Transform* child : holder->children()) child->gameObject()->SetActive(child->gameObject()->name() == shown);
}

}  // namespace

// Rebuilds the stats from scratch rather than adjusting the old ones, so repeated calls do not
// stack item bonuses.
void Player::CaculatePlayerProperty() {
  engine::World& w = world();
  PlayerData* data = RecordUtil::playerData();
  if (!data) {
    w.log().Warning("Player: no player record; the stats stay as they are");
    return;
  }
  Stats items;
  // The dictionary keys are plain integers, so a record can hold a number that matches no slot;
  // such an item is logged and adds nothing.
  for (const auto& [slot, id] : data->equipSetDict) {
    switch (static_cast<EquipType>(slot)) {
      case EquipType::Arms: AddItem<ArmsTemplate>(id, *data, EquipType::Arms, items); break;
      case EquipType::Helmet: AddItem<HelmetTemplate>(id, *data, EquipType::Helmet, items); break;
      case EquipType::Armor: AddItem<ArmorTemplate>(id, *data, EquipType::Armor, items); break;
      default: w.log().Warning("Player: worn item " + id + " in slot " + std::to_string(slot) + ", which is no slot"); break;
    }
  }
  // Base values grow with the hero's level, item values with the item's own level.
  const auto base = [&](const char* key) {
    const PlayerBaseTemplate* row = PlayerBaseTemplate::Tem(key);
    if (!row) {
      w.log().Error(std::string("Player: no \"") + key + "\" row in the base table; it adds nothing");
      return 0;
    }
    return GameHelper::CaculateProperty(data->level, row->value_a, row->value_b);
  };
  // With no "hp" row and no worn items the sum is 0 + 0, which the test below raises to 1.
  int maxHp = items.hp + base("hp");
  if (maxHp < 1) {
    // A hero of no health would fall at the first blow of every fight.
    w.log().Error("Player: the stats give " + std::to_string(maxHp) + " hit points; the hero keeps 1");
    maxHp = 1;
  }
  // The maximum must be set before the hit points, because SetHp caps at the current maximum: with
  // an old maximum of 500, a new 620 set first would be cut to 500.
  SetMaxHp(maxHp);
  SetAtk(base("atk") + items.atk);
  SetCri(base("cri") + items.cri);
  // Every recalculation refills the hero to full health, so a call in the middle of a level also
  // heals.
  SetHp(MaxHp());
}

// Changes the look only; the stats follow when CaculatePlayerProperty runs.
void Player::RefreshEquipShow(EquipType type, const std::string& equipId) {
  engine::Transform* model = _modelTrans.get();
  if (!model) return;
  const std::string shown = ItemModel(type, equipId);
  if (shown.empty()) {
    world().log().Warning("Player: item " + equipId + " of slot " + std::to_string(static_cast<int>(type)) +
                          " is not in its table; the model keeps its look");
    return;
  }
  switch (type) {
    case EquipType::Arms:
      // Weapons have two holders, one under the left hand, and both show the same model name.
      // ShowOnlyChild skips a holder that is absent.
      ShowOnlyChild(model->Find("sword"), shown);
      ShowOnlyChild(model->Find("LeftHand/sword"), shown);
      break;
    case EquipType::Helmet: ShowOnlyChild(model->Find("head/Helmet"), shown); break;
    case EquipType::Armor: ShowOnlyChild(model->Find("body/Armor"), shown); break;
  }
}

// A slot with nothing worn is passed over and keeps its present look. The stats are recalculated
// last, which also refills the hit points.
void Player::RefreshAllEquipShow() {
  if (const PlayerData* data = RecordUtil::playerData())
    for (const EquipType type : {EquipType::Arms, EquipType::Helmet, EquipType::Armor})
      if (const std::string* id = data->equipSetDict.Find(static_cast<int>(type))) RefreshEquipShow(type, *id);
  CaculatePlayerProperty();
}
