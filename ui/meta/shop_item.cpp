/*
 * Shows one shop row and carries out its payment. InitItem copies the row and draws it; a tap then
 * goes to the store through the enclosing ShopPanel, charges diamonds or gold at once, or plays a
 * rewarded video. The paths meet in Grant, which changes the records, refreshes the top bar and
 * starts the flight. Store and video answers arrive later, so their callbacks carry their own copy
 * of the row and a handle that may have gone empty. IsStoreRow is asked before buy_type both when
 * drawing and when paying, so the price shown matches the way the row is paid.
 */
#include "ui/meta/shop_item.hpp"

#include <string>

#include "data/records/record_util.hpp"
#include "data/records/top_bar_refresh.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/app/app_environment.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/platform/haptics.hpp"
#include "framework/ui/ui_atlas.hpp"
#include "ui/level/top_panel.hpp"
#include "ui/meta/decimal_text.hpp"
#include "ui/meta/shop_panel.hpp"
#include "ui/meta/widget_text.hpp"

namespace {

// The top bar's child the gain of a kind flies to.
engine::Transform* FlyTarget(const char* child) {
  TopPanel* top = TopPanel::Instance();
  return top ? top->transform()->Find(child) : nullptr;
}

// The flight is only display: with no cell or no top bar it is skipped, while the amount has
// already been granted.
void Fly(ItemType kind, engine::Transform* from, const char* child, int count) {
  engine::Transform* to = FlyTarget(child);
  if (from && to) GameHelper::FlyItem(kind, from, to, count);
}

}  // namespace

// A diamond row with a product id and buy_type Video is a store purchase on iPhone, but is paid
// with videos elsewhere. Gold and energy rows are store rows only through buy_type Store.
bool ShopItem::IsStoreRow(const ShopTemplate& row, bool onIPhone) {
  if (row.buy_type == static_cast<int>(ShopBuyType::Store)) return true;
  return onIPhone && row.type == static_cast<int>(ShopItemType::Diamond) && !row.ShopID.empty();
}

// On iPhone a diamond row without a product id is left out even when its buy_type is Store, since
// there would be no product to ask for. Gold and energy rows are listed there whatever their
// payment.
bool ShopItem::IsListed(const ShopTemplate& row, bool onIPhone) {
  if (!onIPhone) return row.buy_type != static_cast<int>(ShopBuyType::Store);
  return row.type != static_cast<int>(ShopItemType::Diamond) || !row.ShopID.empty();
}

bool ShopItem::OnIPhone(engine::World& world) { return world.Get<AppEnvironment>().platform == AppPlatform::IPhone; }

// Static, so a late answer can grant a row after its cell is gone; `from` is then null. The record
// changes before the bar is refreshed.
void ShopItem::Grant(const ShopTemplate& row, engine::Transform* from) {
  TopBarRefresh& bar = RecordUtil::TopBar();
  switch (static_cast<ShopItemType>(row.type)) {
    case ShopItemType::Diamond:
      RecordUtil::AddDiamond(row.number);
      RecordUtil::SaveDiamond();
      bar.UpdateDiamond();
      Fly(ItemType::Diamond, from, "diamonds", row.number);
      return;
    case ShopItemType::Gold:
      RecordUtil::AddGold(row.number);
      RecordUtil::SaveGold();
      bar.UpdateGold();
      Fly(ItemType::Coin, from, "gold", row.number);
      return;
    case ShopItemType::Energy:
      RecordUtil::SetCurEnergy(RecordUtil::energy() + row.number);
      bar.UpdateEnergy();
      Fly(ItemType::Energy, from, "strength", row.number);
      return;
  }
  // Reached only by a type outside the three cases, as each of them returns.
  if (engine::World* world = engine::World::Active())
    world->log().Warning("ShopItem: row \"" + row.key + "\" grants type " + std::to_string(row.type) +
                         ", which the shop does not know; nothing is granted");
}

void ShopItem::Awake() {
  _iapTrans = transform()->Find("money_bg");
  _goldTrans = transform()->Find("gold_bg");
  _diamondsTrans = transform()->Find("Diamonds_bg");
  _videoTrans = transform()->Find("video_bg");
}

void ShopItem::InitItem(const ShopTemplate& tem) {
  shopTem = tem;
  UpdateShowData();
}

void ShopItem::UpdateShowData() {
  if (engine::Transform* icon = transform()->Find("icon")) {
    if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) {
      image->SetSprite(UIAtlas::GetSprite(AtlasType::game, shopTem.ico_Name));
      image->SetNativeSize();
    }
  }
  if (engine::Text* number = TextAt(transform(), "number")) number->text = std::to_string(shopTem.number);

  // All four backgrounds are hidden first, so drawing again never leaves two prices showing.
  for (engine::Transform* bg : {_iapTrans.get(), _goldTrans.get(), _diamondsTrans.get(), _videoTrans.get()})
    if (bg) bg->gameObject()->SetActive(false);
  const auto show = [](engine::Transform* bg, const std::string& cost) {
    if (!bg) return;
    bg->gameObject()->SetActive(true);
    if (engine::Text* text = TextAt(bg, "cost")) text->text = cost;
  };

  if (IsStoreRow(shopTem, OnIPhone(world()))) {
    GameApplication* app = GameApplication::Instance();
    // The store's own price text is preferred; while the product is not in the map, the row's
    // cost_number stands in with a dollar sign.
    const IapProduct* product = app ? app->IapProdcutsMap().Find(shopTem.ShopID) : nullptr;
    show(_iapTrans.get(), product ? product->price : "$" + GeneralDecimal(shopTem.cost_number));
    return;
  }
  switch (static_cast<ShopBuyType>(shopTem.buy_type)) {
    case ShopBuyType::Diamond:
      show(_diamondsTrans.get(), GeneralDecimal(shopTem.cost_number));
      return;
    case ShopBuyType::Gold:
      show(_goldTrans.get(), GeneralDecimal(shopTem.cost_number));
      return;
    case ShopBuyType::Video:
      show(_videoTrans.get(), "");
      // The empty cost set above is replaced by progress, such as "2/5" after two of five videos.
      ShowVideoCost(world().prefs().GetInt(VideoCounterKey(shopTem), 0));
      return;
    default:
      return;
  }
}

void ShopItem::ShowVideoCost(int watched) {
  if (engine::Text* text = TextAt(_videoTrans.get(), "cost"))
    text->text = std::to_string(watched) + "/" + GeneralDecimal(shopTem.cost_number);
}

void ShopItem::OnPointerClick(engine::PointerEventData& /*e*/) { OnItemClick(); }

void ShopItem::OnItemClick() {
  TapticImpact(world(), TapticImpactType::Light);
  SampleSound2D::PlayEffect("shopBuy");

  // This test comes before the switch because an iPhone diamond row may carry another buy_type,
  // which would otherwise charge the wrong way.
  if (IsStoreRow(shopTem, OnIPhone(world()))) {
    ShopPanel* shop = gameObject()->GetComponentInParent<ShopPanel>();
    if (!shop) {
      world().log().Warning("ShopItem: row \"" + shopTem.key + "\" stands in no shop; no purchase is asked");
      return;
    }
    // The grant keeps the row and a handle on the cell: the answer may come after the shop
    // closed, and then only the flight is left out.
    shop->RequestPurchase(shopTem.ShopID, [row = shopTem, cell = engine::Handle<engine::Transform>(transform())] {
      SampleSound2D::PlayEffect("Shop");
      if (GameApplication* app = GameApplication::Instance()) app->ForwardAnalyticsCustom("iap", "iapid", row.ShopID);
      Grant(row, cell.get());
    });
    return;
  }
  switch (static_cast<ShopBuyType>(shopTem.buy_type)) {
    case ShopBuyType::Diamond:
      // The charge comes first and its result decides: a refusal shows the tip and grants nothing.
      // The cast drops the fraction, so a cost of 9.9 charges 9.
      if (!RecordUtil::CostDiamond(static_cast<int>(shopTem.cost_number))) {
        GameHelper::ShowTips("钻石不足");
        return;
      }
      SuccessBuy();
      return;
    case ShopBuyType::Gold:
      if (!RecordUtil::CostGold(static_cast<int>(shopTem.cost_number))) {
        GameHelper::ShowTips("金币不足");
        return;
      }
      SuccessBuy();
      return;
    case ShopBuyType::Video:
      BuyWithVideo();
      return;
    default:
      return;
  }
}

void ShopItem::BuyWithVideo() {
  // Real time keeps the cooldown running while game time is stopped. The initial -1 fails the
  // first test, so a new cell has no cooldown. After a video at 100 s, a tap at 120 s is refused
  // and one at 130 s passes.
  const double now = world().time().realtimeSinceStartup;
  if (lastWatchADTime > 0 && now - lastWatchADTime < kVideoCooldownSeconds) {
    GameHelper::ShowTips("广告冷却中");
    return;
  }
  GameHelper::WatchVideo(
      // The watched video counts even if the cell went meanwhile; only its display needs it.
      [row = shopTem, self = engine::Handle<ShopItem>(this), w = &world()] {
        const std::string key = VideoCounterKey(row);
        // The count is read when the video ends, not when it was asked for, so it builds on the
        // value stored at that moment.
        int watched = w->prefs().GetInt(key, 0) + 1;
        w->prefs().SetInt(key, watched);
        // With a cost of 3, a stored 2 becomes 3, which resets the counter to 0 and grants the
        // row; a stored 1 becomes 2 and only the display changes.
        if (row.cost_number <= static_cast<float>(watched)) {
          watched = 0;
          w->prefs().SetInt(key, 0);
          Grant(row, self ? self->transform() : nullptr);
        }
        if (!self) return;
        // Only one-video rows start the cooldown; rows that need several videos can be watched
        // back to back.
        if (row.cost_number == 1.0f) self->lastWatchADTime = w->time().realtimeSinceStartup;
        self->ShowVideoCost(watched);
      },
      "ShopBuy", {{"ItemType", shopTem.type}, {"ItemNumber", shopTem.number}});
}

// Called only after the currency charge has succeeded, as it checks no price itself.
void ShopItem::SuccessBuy() { Grant(shopTem, transform()); }
