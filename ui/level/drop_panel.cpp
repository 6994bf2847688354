/*
 * Turns a loot row into flying drops and a tally of their arrivals. Each drop raises
 * _totalDropNum, and its arrival goes through AddGetNum, which calls Complete once _curGetNum has
 * caught up. A drop has to be in the total before its arrival is reported, or the loot could end
 * while it is still on its way. Callbacks that may outlive the panel hold a Handle to it and test
 * that first, because Complete destroys the panel. The hero, the level manager and the bars may be
 * missing, and the drops are still counted without them.
 */
#include "ui/level/drop_panel.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "combat/player.hpp"
#include "data/config/armor_template.hpp"
#include "data/config/cell_reader.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/treasure_drop_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/level_data.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/random.hpp"
#include "engine/tween/sequence_ref.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/particle_system.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/singleton.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/helpers/game_helper_links.hpp"
#include "framework/ui/panel_manager.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"
#include "level/manager/level_manager.hpp"
#include "level/split_list.hpp"
#include "ui/level/drop_item.hpp"
#include "ui/level/fight_panel.hpp"
#include "ui/level/hud_panel.hpp"
#include "ui/level/keys_panel.hpp"
#include "ui/level/level_up_panel.hpp"
#include "ui/level/receive_panel.hpp"
#include "ui/level/top_panel.hpp"

namespace {

// The pop runs alongside the jump, so a flight with a target takes 0.8 + 0.2 = 1.0 seconds, and
// one without a target 0.8 + 2.0 = 2.8 seconds.
constexpr float kJumpSeconds = 0.8f;
constexpr float kPopSeconds = 0.3f;
constexpr float kHomeSeconds = 0.2f;
constexpr float kNoTargetWait = 2.0f;
constexpr const char* kLevelUpEffect = "Entities/Prefabs/effect/LevelUp";
constexpr const char* kHealEffect = "Entities/Prefabs/effect/HP_body";

// The level's manager when one stands; never made here.
LevelManager* LiveLevel(engine::World& world) { return world.Get<SingletonState<LevelManager>>()._instance.get(); }

// Accepts a null owner, so a bar that does not exist simply becomes a null fly target.
engine::Transform* ChildOf(engine::Component* owner, const char* path) {
  return owner ? owner->transform()->Find(path) : nullptr;
}

// "a~b" as two integers; none when the text is not of that form.
std::optional<std::pair<int, int>> GoldRange(std::string_view text) {
  const std::vector<std::string> parts = SplitList(text, '~');
  // "10~20" gives 10 and 20. "10" has one part and gives none, and so does an empty text.
  if (parts.size() != 2) return std::nullopt;
  const std::optional<std::int32_t> a = ReadInteger(parts[0]);
  const std::optional<std::int32_t> b = ReadInteger(parts[1]);
  if (!a || !b) return std::nullopt;
  return std::pair{*a, *b};
}

// What the loot's level-up waits for: every unit of the experience counted, and the level-up
// panel closed.
struct LevelUpWait {
  int units = 0;
  int counted = 0;
  bool closed = false;
  bool reported = false;
  // True at most once, for whichever of the two events comes last. With 5 units, a count of 2,
  // then the panel closing, then a count of 3 gives false, false, true.
  bool Ready() {
    if (reported || counted < units || !closed) return false;
    reported = true;
    return true;
  }
};

}  // namespace

void DropPanel::SuperOnAwake() { UIHUD::SuperOnAwake(); }

void DropPanel::SuperOnStart() {
  UIHUD::SuperOnStart();
  FindTargets();
}

// Fills only handles that are empty or whose object is gone. It can therefore run again before
// each roll and pick up a top bar that was not there at the start.
void DropPanel::FindTargets() {
  TopPanel* top = TopPanel::Instance();
  if (!_topExpTrans) _topExpTrans = ChildOf(top, "exp");
  if (!_topGoldTrans) _topGoldTrans = ChildOf(top, "gold");
  if (!_topDiamondTrans) _topDiamondTrans = ChildOf(top, "diamonds");
}

int DropPanel::Units(int amount, int unitValue) {
  if (amount <= 0) return 0;
  // Keeps the division below from dividing by zero. With a value of 10, an amount of 95 gives 9
  // units, 4 gives 1, and 0 has already returned 0.
  if (unitValue < 1) {
    // The method is static and has no panel to ask for its world, so it takes the active one.
    // Without a world the correction still applies, only unlogged.
    if (engine::World* world = engine::World::Active())
      world->log().Error("DropPanel: a unit value of " + std::to_string(unitValue) + " counts as 1");
    unitValue = 1;
  }
  return std::max(1, amount / unitValue);
}

bool DropPanel::RollPercent(float percent) {
  engine::World* world = engine::World::Active();
  if (!world) return false;
  const int r = world->random().Range(0, 100);
  // At 30 the draws 0 to 29 succeed, which is 30 in 100. At 0 nothing succeeds and at 100 every
  // draw does. The draws are whole numbers, so 0.5 succeeds on 0 alone and works like 1.
  return percent > static_cast<float>(r);
}

// All three kinds are rolled, but at most one item drops: the successes are candidates and one of
// them is picked at random. If helmet and arms succeed, one of those two is dropped.
void DropPanel::DropEquipRolls(float helmet, float armor, float arms) {
  std::vector<EquipType> kinds;
  if (RollPercent(helmet)) kinds.push_back(EquipType::Helmet);
  if (RollPercent(armor)) kinds.push_back(EquipType::Armor);
  if (RollPercent(arms)) kinds.push_back(EquipType::Arms);
  if (!kinds.empty()) DropEquip(KestoUtils::RandomList(kinds));
}

void DropPanel::ShowEnemyDrop(int level, const EnemyDropTemplate& dropTem, ED_Void allDropDoneCb,
                              const std::string& doorKeyId) {
  // Stored before anything is rolled, because an empty roll or a lone door key completes the loot
  // within this call.
  _allDropDoneCb = std::move(allDropDoneCb);
  FindTargets();
  const GameSetting& setting = GameSetting::Instance();
  // Comes before the experience, since a new item sets hasDropEquipEvent, which DropItemByType
  // reads to decide whether the level-up panel may open.
  DropEquipRolls(dropTem.helmet, dropTem.armor, dropTem.arms);
  if (dropTem.gold > 0) DropItemByType(ItemType::Coin, Units(dropTem.gold, setting.dropGoldValue), _topGoldTrans.get());
  if (dropTem.diamonds > 0)
    DropItemByType(ItemType::Diamond, Units(dropTem.diamonds, setting.dropDiamondValue), _topDiamondTrans.get());
  // Level 1 gives exp_b alone; with exp_b 10 and exp_a 5, level 3 gives 10 + 5 * 2 = 20. The sum
  // is done in 64 bits because the product can exceed an int, and it is capped at the int maximum
  // below.
  const std::int64_t exp = std::int64_t{dropTem.exp_b} + std::int64_t{dropTem.exp_a} * (level - 1);
  if (exp > 0) {
    const int amount = static_cast<int>(std::min<std::int64_t>(exp, std::numeric_limits<int>::max()));
    DropItemByType(ItemType::Exp, Units(amount, setting.dropExpValue), _topExpTrans.get());
  }
  LevelManager* manager = LiveLevel(world());
  KeysPanel* keys = manager ? manager->keysPanel.get() : nullptr;
  if (RollPercent(dropTem.keys)) DropItemByType(ItemType::TreasureKey, 1, keys ? keys->transform() : nullptr);
  // Last, so that the key's arrival at once cannot complete the loot before the rest is counted.
  if (!doorKeyId.empty()) DropDoorKey(doorKeyId, ChildOf(keys, "keybg"));
  // Does nothing after a lone door key: the total is then 1, and AddGetNum has already completed
  // the loot.
  FinishIfEmpty();
}

void DropPanel::ShowTreasureDrop(const std::string& dropId, ED_Void allDropDoneCb) {
  _allDropDoneCb = std::move(allDropDoneCb);
  FindTargets();
  const TreasureDropTemplate* row = TreasureDropTemplate::Tem(dropId);
  if (!row) {
    world().log().Error("DropPanel: no TreasureDropTemplate row \"" + dropId + "\"; the chest drops nothing");
    // Completes the loot even without a row, so the opener's callback still runs and the game is
    // not left waiting.
    FinishIfEmpty();
    return;
  }
  const GameSetting& setting = GameSetting::Instance();
  DropEquipRolls(row->helmet, row->armor, row->arms);
  // An empty gold text means no gold and is not reported; only a text that is filled in but
  // malformed is logged.
  if (const std::optional<std::pair<int, int>> range = GoldRange(row->gold)) {
    const int gold = KestoUtils::RandomInt(range->first, range->second);
    if (gold > 0) DropItemByType(ItemType::Coin, Units(gold, setting.dropGoldValue), _topGoldTrans.get());
  } else if (!row->gold.empty()) {
    world().log().Error("DropPanel: the chest \"" + dropId + "\" gives gold \"" + row->gold +
                        "\", not two whole numbers joined by \"~\"; no gold drops");
  }
  if (row->diamonds > 0)
    DropItemByType(ItemType::Diamond, Units(row->diamonds, setting.dropDiamondValue), _topDiamondTrans.get());
  if (RollPercent(row->HP_S)) DropPotion("HPSDrop", setting.HP_S_Recovery);
  if (RollPercent(row->HP_L)) DropPotion("HPLDrop", setting.HP_L_Recovery);
  FinishIfEmpty();
}

void DropPanel::FinishIfEmpty() {
  if (_totalDropNum == 0) Complete();
}

void DropPanel::DropItemByType(ItemType dropType, int dropNum, engine::Transform* flyTarget) {
  if (dropNum <= 0) return;
  GameHelper::FlyItem(dropType, transform(), flyTarget, dropNum);
  // Added before the counting starts, so that no increment can be measured against a total that
  // lacks these units.
  _totalDropNum += dropNum;
  const engine::Handle<DropPanel> self(this);
  LevelManager* manager = LiveLevel(world());
  const bool equipPending = manager && manager->hasDropEquipEvent;
  // The forecast asks about the experience the count will add: the units with the bonus.
  if (dropType == ItemType::Exp && !equipPending && RecordUtil::CheckExpCanLevelUp(GameHelper::DropExp(dropNum))) {
    // Shared, because the counting callback and the panel's close callback both outlive this call
    // and have to see the same state.
    auto wait = std::make_shared<LevelUpWait>();
    wait->units = dropNum;
    // Reports the units in one go, not as they are counted, so the tally stays short until both
    // conditions hold. With 5 units of experience and 2 coins the total is 7; the coins bring it
    // to 2, and this report then lifts it to 7.
    const auto report = [self, wait] {
      if (wait->Ready() && self) self->AddGetNum(wait->units);
    };
    GameHelper::AddDropNumSmooth(ItemType::Exp, dropNum, [wait, report](int increment) {
      wait->counted += increment;
      report();
    });
    if (Player* hero = manager ? manager->player.get() : nullptr)
      QJUtils::Instantiate(kLevelUpEffect, hero->gameObject());
    const PlayerData* player = RecordUtil::playerData();
    // Without loaded records the hero counts as level 1, so the panel shows level 2.
    const int reached = (player ? player->level : 1) + 1;
    engine::GameObject* canvas = world().Find("Canvas");
    LevelUpPanel* panel = canvas ? PanelManager::Create<LevelUpPanel>(LevelUpPanel::kPath, canvas->transform(),
                                                                      [&](LevelUpPanel* made) {
                                                                        made->targetLevel = reached;
                                                                        made->onLevelUpPanelClose = [wait, report] {
                                                                          wait->closed = true;
                                                                          report();
                                                                        };
                                                                      })
                                 : nullptr;
    // Without a panel there is nothing to wait for but the count.
    if (!panel) wait->closed = true;
    // The units are already being counted above. Going on to the plain count below would add them
    // a second time.
    return;
  }
  GameHelper::AddDropNumSmooth(dropType, dropNum, [self](int increment) {
    if (self) self->AddGetNum(increment);
  });
}

void DropPanel::DropDoorKey(const std::string& keyId, engine::Transform* flyTarget) {
  // Shown only: the key is the player's the moment it drops.
  if (engine::GameObject* effect = QJUtils::Instantiate(std::string(kDropFolder) + "DoorKeyDrop" + keyId, gameObject())) {
    engine::ParticleSystem* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    if (particles) {
      particles->main.maxParticles = 2;
      particles->emission.rateOverTime = 2;
      particles->main.prewarm = true;
    }
    if (flyTarget) {
      if (auto* pull = effect->GetComponentInChildren<ParticleFlyTarget>(true)) pull->SetFlyTarget(flyTarget);
    }
    // Activated last, so that an effect whose prefab is inactive begins with the particle settings
    // and the target already in place.
    effect->SetActive(true);
  }
  // The method is public and may be called once the loot is complete. The key is still granted
  // then, but the tally is left alone.
  const bool counting = alive() && !completed_;
  if (counting) ++_totalDropNum;
  if (LevelData* level = RecordUtil::levelData()) {
    level->GetDoorKey(keyId);
  } else {
    world().log().Error("DropPanel: a door key before the records were loaded; not kept");
  }
  LevelManager* manager = LiveLevel(world());
  // Refreshed after the grant, so that the bar can show the new key.
  if (KeysPanel* keys = manager ? manager->keysPanel.get() : nullptr) keys->RefreshShow();
  if (counting) AddGetNum(1);
}

void DropPanel::DropEquip(EquipType type) {
  GameTempDataManager* pools = GameTempDataManager::Instance();
  if (!pools) return;
  std::string key, icon;
  // Generic because the three pools return different row types that share a key and an icon. A
  // null row leaves both texts empty, and the check after the switch then ends the drop.
  const auto take = [&](const auto* row) {
    if (!row) return;
    key = row->key;
    icon = row->icon;
  };
  switch (type) {
    case EquipType::Arms: take(pools->ChooseRandomArmsByWeight()); break;
    case EquipType::Helmet: take(pools->ChooseRandomHelmetByWeight()); break;
    case EquipType::Armor: take(pools->ChooseRandomArmorByWeight()); break;
  }
  // An owned pick is not turned into anything else.
  if (key.empty() || icon.empty() || RecordUtil::CheckHasEquip(type, key)) return;
  // Set only once the pick is known to be new, so an owned item does not hold back a level-up.
  if (LevelManager* manager = LiveLevel(world())) manager->hasDropEquipEvent = true;
  const std::string iconPath = "UI/Equip/" + icon;
  world().log().Info("drop iconPath:" + iconPath);
  // The item is owned from the moment it drops; its flight only leads to the panel that asks
  // whether to wear it.
  RecordUtil::GetNewEquip(type, key);
  ++_totalDropNum;
  const engine::Handle<DropPanel> self(this);
  const auto arrived = [self, type, key] {
    if (self) self->OnEquipArrived(type, key);
  };
  engine::GameObject* item = QJUtils::Instantiate(DropItem::kPath, gameObject());
  if (!item) {
    // Without an icon to fly, the item counts as arrived at once, so the receive panel still
    // opens.
    arrived();
    return;
  }
  if (auto* drop = item->GetComponent<DropItem>()) drop->InitWithIconPath(iconPath);
  ShowDropObj(item->transform(), HeroCenter(), arrived);
}

void DropPanel::OnEquipArrived(EquipType type, const std::string& id) {
  const engine::Handle<DropPanel> self(this);
  // Shared by both answers of the receive panel, so confirming or equipping reports the arrival of
  // the one unit.
  const auto count = [self] {
    if (self) self->AddGetNum(1);
  };
  engine::GameObject* canvas = world().Find("Canvas");
  ReceivePanel* panel = canvas ? PanelManager::Create<ReceivePanel>(ReceivePanel::kPath, canvas->transform(),
                                                                    [&](ReceivePanel* made) {
                                                                      made->onConfirmCallback = count;
                                                                      // Worn first, so the hero goes on with its stats.
                                                                      made->onEquipCallback = [count, type, id] {
                                                                        RecordUtil::SetCurEquip(type, id);
                                                                        GameHelperLinks::Level().OnPlayerEquipChanged();
                                                                        count();
                                                                      };
                                                                    })
                               : nullptr;
  if (!panel) {
    // With no canvas or no panel nobody can answer, so the unit is counted here; otherwise the
    // loot would never complete.
    count();
    return;
  }
  panel->InitPanel(type, id);
}

void DropPanel::DropPotion(const char* objectName, int recovery) {
  engine::GameObject* potion = QJUtils::Instantiate(std::string(kDropFolder) + objectName, gameObject());
  ++_totalDropNum;
  const engine::Handle<DropPanel> self(this);
  // The potion heals when it arrives, not when it drops. If the panel is gone by then, neither the
  // healing nor the count takes place.
  const auto arrived = [self, recovery] {
    if (!self) return;
    SampleSound2D::PlayEffect("Blood");
    LevelManager* manager = LiveLevel(self->world());
    if (Player* hero = manager ? manager->player.get() : nullptr) QJUtils::Instantiate(kHealEffect, hero->gameObject());
    GameHelperLinks::Level().HealPlayer(recovery);
    // Follows the healing, so that the bar is drawn from the new health.
    if (FightPanel* fight = FightPanel::Current(self->world())) fight->UpdatePlayerHp(false);
    self->AddGetNum(1);
  };
  if (!potion) {
    arrived();
    return;
  }
  ShowDropObj(potion->transform(), HeroCenter(), arrived);
}

void DropPanel::ShowDropObj(engine::Transform* dropTrans, engine::Transform* flyTarget, ED_Void dropOneCb) {
  // Returns without running the callback, so a caller has to deal with a missing object itself, as
  // DropEquip and DropPotion do.
  if (!dropTrans) return;
  engine::Random& random = world().random();
  // The item lands 150 to 200 to one side, each side being equally likely, and never within 150 of
  // the middle.
  const float left = random.Range(-200.0f, -150.0f);
  const float right = random.Range(150.0f, 200.0f);
  const float side = random.Value() < 0.5f ? right : left;
  const float height = random.Range(-100.0f, 100.0f);
  const float power = random.Range(100.0f, 200.0f);

  dropTrans->SetLocalScale({0, 0, 0});
  const engine::Handle<engine::Transform> item(dropTrans);
  engine::SequenceRef flight = world().Get<engine::TweenManager>().CreateSequence();
  flight.Append(engine::TweenLocalJump(dropTrans, {side, height, 0}, power, 1, kJumpSeconds))
      .Join(engine::TweenScale(dropTrans, 1.0f, kPopSeconds))
      .SetTarget(dropTrans);
  if (flyTarget) {
    // Held as a handle because the target may be destroyed during the jump; it is tested again on
    // landing.
    const engine::Handle<engine::Transform> target(flyTarget);
    flight.AppendCallback([item, target, dropOneCb] {
      engine::Transform* flying = item.get();
      if (!flying) return;
      engine::World& w = flying->gameObject()->world();
      if (!target) {
        // The target went (a scene change): the unit still arrives.
        w.Destroy(flying->gameObject());
        if (dropOneCb) dropOneCb();
        return;
      }
      // Moves the item under the target's parent, keeping its place on screen. Both then share one
      // local space, and without that the target's local position would lead somewhere else.
      flying->SetParent(target->parent(), true);
      engine::TweenLocalMove(flying, target->localPosition(), kHomeSeconds).OnComplete([item, dropOneCb] {
        if (engine::Transform* done = item.get()) done->gameObject()->world().Destroy(done->gameObject());
        // Runs even if the item has been destroyed by now, so its unit is still counted.
        if (dropOneCb) dropOneCb();
      });
    });
  } else {
    // With nowhere to fly, the item rests where it landed for two seconds and then counts as
    // arrived.
    flight.AppendInterval(kNoTargetWait).AppendCallback([item, dropOneCb] {
      if (dropOneCb) dropOneCb();
      if (engine::Transform* done = item.get()) done->gameObject()->world().Destroy(done->gameObject());
    });
  }
}

void DropPanel::AddGetNum(int num) {
  _curGetNum += num;
  // Neither count is ever reset, so a panel serves a single loot.
  if (_curGetNum >= _totalDropNum) Complete();
}

void DropPanel::Complete() {
  if (completed_) return;
  completed_ = true;
  // The records are written before the callback runs, so whatever the opener does next starts from
  // saved values.
  RecordUtil::SaveGold();
  RecordUtil::SaveDiamond();
  if (PlayerData* player = RecordUtil::playerData()) player->SaveExpAndLevel();
  // Moved out and cleared first, so the callback runs from a local copy even if it brings this
  // panel down.
  ED_Void done = std::move(_allDropDoneCb);
  _allDropDoneCb = nullptr;
  if (done) done();
  // Effects still flying finish on their own, outside the panel that goes.
  if (!alive()) return;
  engine::Transform* parent = transform()->parent();
  // A copy of the list, because moving a child to another parent changes the panel's own children
  // during the loop.
  const std::vector<engine::Transform*> children = transform()->children();
  // Only children with particles are moved out; the rest go with the panel.
  for (engine::Transform* child : children)
    if (child->gameObject()->GetComponentInChildren<engine::ParticleSystem>(true)) child->SetParent(parent, true);
  DirectDestroy();
}

engine::Transform* DropPanel::HeroCenter() const {
  LevelManager* manager = LiveLevel(const_cast<DropPanel*>(this)->world());
  Player* hero = manager ? manager->player.get() : nullptr;
  if (!hero) return nullptr;
  // The hero's centre overlay; its anchor while the overlays are not made.
  if (HUDPanel* center = hero->HUDPanelCenter.get()) return center->transform();
  // Searches below the hero by name. If the anchor is missing too, the result is null and
  // ShowDropObj takes its path without a target.
  engine::GameObject* anchor = QJUtils::FindObjectByName(hero->gameObject(), "HUDPosCenter");
  return anchor ? anchor->transform() : nullptr;
}
