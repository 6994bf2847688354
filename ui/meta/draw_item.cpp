/*
 * Turns a reward into what a cell shows, in two steps: static look-ups build a Look (picture path,
 * rarity, amount) from a config table or from an amount written in the id, and Show puts it on the
 * cell's children. Both Init methods end in Show, which rewrites the amount text, so
 * ShowReplaceCoin has to come after them. Bad data is logged and gives a plainer cell, not a
 * failure.
 */
#include "ui/meta/draw_item.hpp"

#include <charconv>
#include <string>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

void ReportMissingRow(const char* table, const std::string& id) {
  if (engine::World* world = engine::World::Active())
    world->log().Warning(std::string("DrawItem: no ") + table + " row \"" + id + "\"; the cell shows no picture");
}

template <class Row>
bool FindRow(const char* table, const std::string& id, const Row*& row) {
  row = Row::Tem(id);
  if (!row) ReportMissingRow(table, id);
  return row != nullptr;
}

}  // namespace

DrawItem::Look DrawItem::ItemLook(ItemType type, const std::string& id) {
  switch (type) {
    case ItemType::Coin: {
      const DrawCoinTemplate* row = nullptr;
      // A missing row gives the default Look: no picture, rarity 0 and amount 1, so the cell still
      // gets the first frame and "X 1".
      if (!FindRow("DrawCoinTemplate", id, row)) return {};
      return {"UI/Game/" + row->icon, row->rare, row->num};
    }
    case ItemType::Helmet: {
      const HelmetTemplate* row = nullptr;
      if (!FindRow("HelmetTemplate", id, row)) return {};
      return {"UI/Equip/" + row->icon, row->rare, 1};
    }
    case ItemType::Armor: {
      const ArmorTemplate* row = nullptr;
      if (!FindRow("ArmorTemplate", id, row)) return {};
      return {"UI/Equip/" + row->icon, row->rare, 1};
    }
    case ItemType::Arms: {
      const ArmsTemplate* row = nullptr;
      if (!FindRow("ArmsTemplate", id, row)) return {};
      return {"UI/Equip/" + row->icon, row->rare, 1};
    }
    case ItemType::Skill: {
      const PlayerSkillTemplate* row = nullptr;
      if (!FindRow("PlayerSkillTemplate", id, row)) return {};
      return {"UI/Skill/" + row->icon, row->rare, 1};
    }
    default:
      return {};
  }
}

DrawItem::Look DrawItem::CurrencyLook(const char* picture, const std::string& id) {
  Look look{picture, 0, 0};
  // from_chars has to consume the whole id: "120" gives 120, while "12a" stops early and a number
  // too large for an int reports an error.
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), look.amount);
  if (error != std::errc() || end != id.data() + id.size()) {
    // The reset is needed for an id such as "12a", where from_chars has already stored 12.
    look.amount = 0;
    if (engine::World* world = engine::World::Active())
      world->log().Warning("DrawItem: the amount \"" + id + "\" is no whole number; the cell shows X 0");
  }
  return look;
}

void DrawItem::InitWithData(const DrawData& drawData) { Show(ItemLook(drawData.itemType, drawData.itemId)); }

// Gold and diamonds must not reach ItemLook from here: it would take "120" as the key of a
// DrawCoinTemplate row, and it has no case for diamonds.
void DrawItem::InitWithDropTypeAndId(ItemType type, const std::string& id) {
  switch (type) {
    case ItemType::Coin:
      Show(CurrencyLook("UI/Game/DropGold", id));
      return;
    case ItemType::Diamond:
      Show(CurrencyLook("UI/Game/DropDiamond", id));
      return;
    default:
      Show(ItemLook(type, id));
      return;
  }
}

// Show never touches the marker, so a cell filled again after this call keeps it.
void DrawItem::ShowReplaceCoin(int replaceNum) {
  if (engine::Transform* replace = transform()->Find("replace")) {
    replace->gameObject()->SetActive(true);
  } else {
    world().log().Warning("DrawItem: the cell \"" + gameObject()->name() + "\" has no \"replace\" marker");
  }
  SetTitle(replaceNum);
}

void DrawItem::Show(const Look& look) {
  if (engine::Image* icon = QJUtils::FindComponent<engine::Image>(gameObject(), "ico")) {
    engine::SpritePtr picture;
    if (!look.picture.empty()) picture = world().Get<engine::SpriteLibrary>().GetSprite(look.picture);
    icon->SetSprite(picture);
    // Without a sprite the image is switched off, whether the path was empty or the library gave
    // none.
    icon->SetEnabled(picture != nullptr);
    icon->SetNativeSize();
  }
  SetTitle(look.amount);

  engine::Transform* rare = transform()->Find("rare");
  if (!rare) return;
  const int frames = rare->childCount();
  // All frames go off first, so a cell filled twice shows just the frame of its last reward.
  for (int i = 0; i < frames; ++i) rare->GetChild(i)->gameObject()->SetActive(false);
  // The rarity is used directly as a child index, so the order of the frames in the template
  // matters and the range has to be checked before GetChild.
  if (look.rarity >= 0 && look.rarity < frames) {
    rare->GetChild(look.rarity)->gameObject()->SetActive(true);
  } else {
    world().log().Warning("DrawItem: no frame for rarity " + std::to_string(look.rarity) + "; none is shown");
  }
}

void DrawItem::SetTitle(int amount) {
  if (engine::Text* title = QJUtils::FindComponent<engine::Text>(gameObject(), "title"))
    title->text = "X " + std::to_string(amount);
}
