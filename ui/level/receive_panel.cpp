/*
 * Compares a new item with the worn one of the same type and closes along one timed path.
 * InitPanel asks Look for the data; Look picks the template table by type and hands both rows to
 * Compare, which turns them into numbers and resource paths. SuperOnAwake finds the stat widgets
 * that InitPanel writes to, so it has to run first or the rows stay unwritten. Both buttons end in
 * Close, which defers the callback and the removal.
 */
#include "ui/level/receive_panel.hpp"

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/records/player_data.hpp"
#include "data/records/record_util.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

constexpr float kCloseDelay = 1.0f;

struct Stats {
  int hp = 0;
  int atk = 0;
  int cri = 0;
};

// Fits a row type that has the _a and _b pairs for hp, atk and cri. A null row gives three zeros,
// which is how an empty slot takes part in the comparison.
template <class Row>
Stats StatsAt(const Row* row, int level) {
  if (!row) return {};
  return {GameHelper::CaculateProperty(level, row->hp_a, row->hp_b),
          GameHelper::CaculateProperty(level, row->atk_a, row->atk_b),
          GameHelper::CaculateProperty(level, row->cri_a, row->cri_b)};
}

// The owned level of the worn item; 1 when the record lacks it.
int OwnedLevel(PlayerData& player, EquipType type, const std::string& id) {
  const auto* levels = player.OwnEquipLevelDict(type);
  if (!levels) return 1;
  const int* level = levels->Find(id);
  return level ? *level : 1;
}

// What the panel shows of the new item and the worn one of its kind.
struct Comparison {
  Stats worn, fresh;
  std::string model;  // the new item's display template, "" when unknown
  std::string icon;   // the new item's picture, "" when unknown
};

template <class Row>
Comparison Compare(const Row* fresh, const Row* worn, int wornLevel, const char* modelFolder) {
  Comparison c{StatsAt(worn, wornLevel), StatsAt(fresh, 1), {}, {}};
  // The folder is added only when the row names a model. An empty string thus keeps meaning
  // "nothing to load" and does not become a bare folder path.
  if (fresh && !fresh->model.empty()) c.model = std::string(modelFolder) + fresh->model;
  if (fresh && !fresh->icon.empty()) c.icon = "UI/Equip/" + fresh->icon;
  return c;
}

struct Slot {
  const char* modelParent;
  Comparison comparison;
};

Slot Look(EquipType type, const std::string& equipId, PlayerData* player) {
  // The record is keyed by the numeric value of the type. No player or no entry gives an empty id.
  const auto wornId = [&]() -> std::string {
    if (!player) return {};
    const std::string* id = player->equipSetDict.Find(static_cast<int>(type));
    return id ? *id : std::string();
  };
  // This level counts only when a worn row exists, because StatsAt ignores it for a null row.
  const int wornLevel = player ? OwnedLevel(*player, type, wornId()) : 1;
  switch (type) {
    case EquipType::Arms:
      return {"equipment/Arms", Compare(ArmsTemplate::Tem(equipId), player ? player->GetCurEquipArmsTemplate() : nullptr,
                                        wornLevel, "Entities/Prefabs/arms/")};
    case EquipType::Helmet:
      return {"equipment/Helmet",
              Compare(HelmetTemplate::Tem(equipId), player ? player->GetCurEquipHelmetTemplate() : nullptr, wornLevel,
                      "Entities/Prefabs/Helmet/")};
    case EquipType::Armor:
      return {"equipment/Armor",
              Compare(ArmorTemplate::Tem(equipId), player ? player->GetCurEquipArmorTemplate() : nullptr, wornLevel,
                      "Entities/Prefabs/Armor/")};
  }
  // Reached for a type that is none of the three above. Its empty model and icon make InitPanel
  // log the error and skip both loads.
  return {"", {}};
}

engine::Text* TextBelow(engine::GameObject* root, const char* name) {
  return QJUtils::FindComponent<engine::Text>(root, name);
}

// Turns a failed lookup into a null object, which InitPanel's row step tests before hiding
// anything.
engine::GameObject* ChildObject(engine::Transform* root, const char* name) {
  engine::Transform* found = root->Find(name);
  return found ? found->gameObject() : nullptr;
}

}  // namespace

void ReceivePanel::SuperOnAwake() {
  // The buttons hold a handle instead of a plain pointer, so a press that comes after the panel is
  // gone does nothing.
  const engine::Handle<ReceivePanel> self(this);
  if (engine::Transform* ok = transform()->Find("ok"))
    ok->gameObject()->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->Keep();
    };
  if (engine::Transform* equip = transform()->Find("Equip"))
    equip->gameObject()->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->Equip();
    };
  mAnimator = gameObject()->GetComponent<engine::Animator>();
  _hpGameObj = ChildObject(transform(), "HP");
  _attackGameObj = ChildObject(transform(), "attack");
  _criGameObj = ChildObject(transform(), "Crit");
  // In each pair the plain name shows the worn value and the name ending in X the new one.
  _beforeHpText = TextBelow(gameObject(), "HPNumber");
  _afterHpText = TextBelow(gameObject(), "HPNumberX");
  _beforeAtkText = TextBelow(gameObject(), "attackNumber");
  _afterAtkText = TextBelow(gameObject(), "attackNumberX");
  _beforeCriText = TextBelow(gameObject(), "CritNumber");
  _afterCriText = TextBelow(gameObject(), "CritNumberX");
}

void ReceivePanel::InitPanel(EquipType equipTyp, const std::string& equipId) {
  const Slot slot = Look(equipTyp, equipId, RecordUtil::playerData());
  const Comparison& c = slot.comparison;
  // No model and no icon together are taken as a missing row. The method still goes on, so the
  // worn values appear beside zeros.
  if (c.model.empty() && c.icon.empty())
    world().log().Error("ReceivePanel: no row \"" + equipId + "\" for slot " +
                        std::to_string(static_cast<int>(equipTyp)) + "; the new item shows no stats");
  if (engine::Transform* parent = transform()->Find(slot.modelParent); parent && !c.model.empty())
    QJUtils::Instantiate(c.model, parent->gameObject(), {0, 0, 0}, engine::Quat::identity(), {1, 1, 1});
  if (engine::Image* icon = QJUtils::FindComponent<engine::Image>(gameObject(), "icon"); icon && !c.icon.empty())
    icon->SetSprite(world().Get<engine::SpriteLibrary>().GetSprite(c.icon));

  // Fills one stat row and copes with absent widgets. Worn 120 and fresh 90 writes both and
  // colours the 90; 90 against 90 leaves the colour alone.
  const auto row = [](engine::GameObject* go, engine::Text* before, engine::Text* after, int worn, int fresh) {
    if (before) before->text = std::to_string(worn);
    if (after) {
      after->text = std::to_string(fresh);
      if (fresh < worn) after->color = kWorseColor;
    }
    // Both sides must be 0. Worn 5 against fresh 0 keeps the row, so a stat that would be lost
    // stays visible.
    if (worn == 0 && fresh == 0 && go) go->SetActive(false);
  };
  row(_hpGameObj.get(), _beforeHpText.get(), _afterHpText.get(), c.worn.hp, c.fresh.hp);
  row(_attackGameObj.get(), _beforeAtkText.get(), _afterAtkText.get(), c.worn.atk, c.fresh.atk);
  row(_criGameObj.get(), _beforeCriText.get(), _afterCriText.get(), c.worn.cri, c.fresh.cri);
}

// The callback is taken by value and moved into the delayed step, so it no longer depends on the
// panel's own member.
void ReceivePanel::Close(ED_Void callback) {
  // One close: a second press while the panel goes would run a callback twice.
  if (closing_) return;
  closing_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  StartRoutine(GameHelper::DelayToInvokeDo(
      [self = engine::Handle<ReceivePanel>(this), callback = std::move(callback)] {
        // The callback runs before the removal and may itself destroy the panel, hence the test of
        // the handle after it.
        if (callback) callback();
        if (self) self->DirectDestroy();
      },
      kCloseDelay));
}
