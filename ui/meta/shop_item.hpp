#pragma once
// One row of the shop: its icon, the amount it grants and its price, paid in one of four ways:
// a store purchase, diamonds, gold (the integer part of the price is charged) or a number of
// rewarded videos counted across visits under the row key + "_adTimes". A row that costs one
// video refuses another video within 30 real seconds of the last one it paid for (kept by the
// cell, so reopening the shop forgets it).
//
// A store purchase goes through the shop panel, which allows one at a time; its answer grants
// the row it names whether or not the cell still stands, flying the gain to the top bar only
// when it does.
//
// The template is "UI/Prefabs/ShopItem": "icon" (image), "number" (text) and the price
// backgrounds "money_bg", "gold_bg", "Diamonds_bg", "video_bg" as direct children, each with
// a "cost" text.
#include <string>

#include "data/config/shop_template.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/event_handlers.hpp"

namespace engine {
class World;
}

// How a row is paid.
enum class ShopBuyType { Store = 1, Diamond = 2, Gold = 3, Video = 4 };
// What a row grants.
enum class ShopItemType { Diamond = 1, Gold = 2, Energy = 3 };

class ShopItem : public engine::Component, public engine::IPointerClickHandler {
 public:
  static constexpr const char* kTemplatePath = "UI/Prefabs/ShopItem";
  static constexpr double kVideoCooldownSeconds = 30;

  ShopTemplate shopTem;
  engine::Handle<engine::Transform> _iapTrans, _goldTrans, _diamondsTrans, _videoTrans;
  double lastWatchADTime = -1;  // real seconds of the last completed video of a one-video row

  // A row sold as a store purchase: a store-only row, or on iPhone a diamond row with a
  // store product id whatever its payment says.
  static bool IsStoreRow(const ShopTemplate& row, bool onIPhone);
  // The shop lists the row: store-only rows on iPhone only, diamond rows on iPhone only with a
  // store product id.
  static bool IsListed(const ShopTemplate& row, bool onIPhone);
  static bool OnIPhone(engine::World& world);
  static std::string VideoCounterKey(const ShopTemplate& row) { return row.key + "_adTimes"; }
  // Grants the row: diamonds and gold added and written, energy added beyond the cap, the top
  // bar refreshed; the gain flies from `from` to the top bar when both are there.
  static void Grant(const ShopTemplate& row, engine::Transform* from);

  void InitItem(const ShopTemplate& tem);
  void UpdateShowData();
  void OnItemClick();
  void SuccessBuy();

  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void BuyWithVideo();
  void ShowVideoCost(int watched);
};
