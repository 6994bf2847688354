/*
 * Puts a picture on a drop icon, given either as a path or as a kind of item. Both ways share one
 * image lookup and take the sprite from the world's SpriteLibrary, and only the way by kind
 * resizes the image to its sprite.
 */
#include "ui/level/drop_item.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/sprite_library.hpp"

namespace {

const char* TypePicture(ItemType type) {
  switch (type) {
    case ItemType::Exp: return "UI/Game/DropExp";
    case ItemType::Coin: return "UI/Game/DropGold";
    case ItemType::Diamond: return "UI/Game/DropDiamond";
    case ItemType::TreasureKey: return "UI/Game/key_01";
    case ItemType::DoorKey: return "UI/Game/key_02";
    case ItemType::Hp_S: return "UI/Game/DropHpSmall";
    case ItemType::Hp_L: return "UI/Game/DropHpLarge";
    default: return nullptr;
  }
}

// The search also returns an Image on the item itself, which is skipped in favour of a child's. It
// serves as the fallback, and the result is null when there is none either.
engine::Image* ChildImage(engine::GameObject& item) {
  for (engine::Image* image : item.GetComponentsInChildren<engine::Image>(true))
    if (image->gameObject() != &item) return image;
  return item.GetComponent<engine::Image>();
}

}  // namespace

void DropItem::InitWithIconPath(const std::string& iconPath) {
  if (engine::Image* image = ChildImage(*gameObject())) image->SetSprite(world().Get<engine::SpriteLibrary>().GetSprite(iconPath));
}

void DropItem::InitWithType(ItemType type) {
  const char* picture = TypePicture(type);
  engine::Image* image = ChildImage(*gameObject());
  if (!picture || !image) return;
  image->SetSprite(world().Get<engine::SpriteLibrary>().GetSprite(picture));
  image->SetNativeSize();
}
