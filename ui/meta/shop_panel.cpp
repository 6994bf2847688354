/*
 * Builds the shop's rows, runs the first-charge offer and guards the store so that one purchase is
 * open at a time. SuperOnAwake finds the widgets and containers, then fills them with ShopItem
 * cells. Cells and the first-charge button both send store purchases through RequestPurchase,
 * which sets purchasePending_, dims the store-paid widgets and clears both when the answer comes.
 * Callbacks hold a handle to the panel, so an answer arriving after closing still runs its grant
 * and skips only the panel's display. Closing plays the out animation and destroys the panel after
 * a real-time delay.
 */
#include "ui/meta/shop_panel.hpp"

#include <cmath>
#include <string>

#include "data/config/shop_template.hpp"
#include "data/records/record_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/app/game_application.hpp"
#include "framework/audio/sample_sound_2d.hpp"
#include "framework/core/listener_manager.hpp"
#include "framework/core/listener_type.hpp"
#include "framework/helpers/game_helper.hpp"
#include "framework/ui/custom_button.hpp"
#include "framework/utils/qj_utils.hpp"
#include "ui/meta/first_charge_result_panel.hpp"
#include "ui/meta/shop_item.hpp"
#include "ui/meta/widget_text.hpp"

namespace {

engine::GameObject* Below(engine::GameObject* root, const char* name) {
  return QJUtils::FindObjectByNameInAllChildren(root, name);
}

void SetActive(engine::GameObject* go, const char* child, bool active) {
  if (!go) return;
  if (engine::Transform* found = go->transform()->Find(child)) found->gameObject()->SetActive(active);
}

void SendIap(const std::string& productId) {
  if (GameApplication* app = GameApplication::Instance()) app->ForwardAnalyticsCustom("iap", "iapid", productId);
}

// Dims a widget and its children while it refuses taps.
void Dim(engine::GameObject* go, bool dimmed) {
  // The group is added on first use and kept, so later calls only change its values. Turning off
  // interactable comes with the lower alpha, and both are restored together.
  if (!go) return;
  auto* group = go->GetComponent<engine::CanvasGroup>();
  if (!group) group = go->AddComponent<engine::CanvasGroup>();
  group->alpha = dimmed ? ShopPanel::kDimmedAlpha : 1.0f;
  group->interactable = !dimmed;
}

}  // namespace

void ShopPanel::SuperOnAwake() {
  if (ListenerManager* bus = ListenerManager::Instance()) bus->Trigger(ListenerType::HideSetting);
  engine::GameObject* root = gameObject();
  const engine::Handle<ShopPanel> self(this);
  if (engine::GameObject* close = Below(root, "closeBtn"))
    close->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->OnCloseBtnClick();
    };
  firstChargeBtnGo = Below(root, "firstChargeBtn");
  if (firstChargeBtnGo)
    firstChargeBtnGo->AddComponent<CustomButton>()->onClick += [self] {
      if (self) self->OnFirstChargeBtnClick();
    };
  alreadyChargeGo = Below(root, "Already");
  const auto container = [root](const char* name) -> engine::Transform* {
    engine::GameObject* go = Below(root, name);
    return go ? go->transform() : nullptr;
  };
  diamondContent = container("Diamonds");
  goldContent = container("Golds");
  energyContent = container("Energys");
  mAnimator = root->GetComponent<engine::Animator>();

  // The rows need the three containers found above; a container still null would make its rows be
  // skipped with a warning.
  BuildRows();
  RefreshFirstChargeInfo();
  transform()->SetLocalPosition({0, 0, -900});
}

void ShopPanel::BuildRows() {
  const bool onIPhone = ShopItem::OnIPhone(world());
  for (const ShopTemplate* row : ShopTemplate::Lis()) {
    // Rows not meant for this platform are dropped silently, before the container check, so they
    // raise no warning.
    if (!ShopItem::IsListed(*row, onIPhone)) continue;
    engine::Transform* parent = nullptr;
    switch (static_cast<ShopItemType>(row->type)) {
      case ShopItemType::Diamond:
        parent = diamondContent.get();
        break;
      case ShopItemType::Gold:
        parent = goldContent.get();
        break;
      case ShopItemType::Energy:
        parent = energyContent.get();
        break;
    }
    // Covers both a type outside the enum, which matches no case, and a container the template
    // lacks. Only this row is skipped.
    if (!parent) {
      world().log().Warning("ShopPanel: row \"" + row->key + "\" of type " + std::to_string(row->type) +
                            " has no container; it is not listed");
      continue;
    }
    // Only diamond and gold payments cut the price to whole units. Store prices may have a
    // fraction, so rows that the platform turns into store purchases are left out of the warning.
    const bool paidInCurrency = row->buy_type == static_cast<int>(ShopBuyType::Diamond) ||
                                row->buy_type == static_cast<int>(ShopBuyType::Gold);
    if (paidInCurrency && !ShopItem::IsStoreRow(*row, onIPhone) && row->cost_number != std::floor(row->cost_number))
      world().log().Warning("ShopPanel: row \"" + row->key + "\" costs " + std::to_string(row->cost_number) +
                            "; its whole part is charged");
    engine::GameObject* cell = engine::Instantiate(world(), ShopItem::kTemplatePath, parent);
    ShopItem* item = cell ? cell->GetComponent<ShopItem>() : nullptr;
    if (!item) {
      world().log().Error("ShopPanel: no shop cell at \"" + std::string(ShopItem::kTemplatePath) + "\"");
      // Every row uses the same template, so the first failure ends the build instead of repeating
      // the error for each row.
      return;
    }
    item->InitItem(*row);
  }
}

void ShopPanel::Update() {
  // Unscaled mode lets the panel's animations play while game time is stopped.
  if (mAnimator) mAnimator->SetUpdateMode(engine::AnimatorUpdateMode::Unscaled);
}

void ShopPanel::RefreshFirstChargeInfo() {
  // A claimed offer swaps the button for the "Already" mark; the rest of the method concerns only
  // an open offer.
  if (RecordUtil::hasFirstCharge()) {
    if (firstChargeBtnGo) firstChargeBtnGo->SetActive(false);
    if (alreadyChargeGo) alreadyChargeGo->SetActive(true);
    return;
  }
  if (alreadyChargeGo) alreadyChargeGo->SetActive(false);
  engine::GameObject* button = firstChargeBtnGo.get();
  if (!button) return;
  button->SetActive(true);
  // The button holds both looks: a price text on iPhone, and an icon with video progress
  // elsewhere. Each refresh sets all three children, so exactly one look is active.
  const bool onIPhone = ShopItem::OnIPhone(world());
  SetActive(button, "ADIcon", !onIPhone);
  SetActive(button, "ADText", !onIPhone);
  SetActive(button, "Text", onIPhone);
  if (onIPhone) {
    GameApplication* app = GameApplication::Instance();
    const IapProduct* product = app ? app->IapProdcutsMap().Find(firstChargeShopId) : nullptr;
    SetTextAt(button->transform(), "Text", product ? product->price : "$6");
  } else {
    SetTextAt(button->transform(), "ADText",
            std::to_string(world().prefs().GetInt(kFirstGiftADTimesKey, 0)) + "/" + std::to_string(firstGiftWatchADTimes));
  }
}

void ShopPanel::OnFirstChargeBtnClick() {
  // Another shop, or an earlier answer, may have claimed the offer since this button showed.
  if (RecordUtil::hasFirstCharge()) {
    RefreshFirstChargeInfo();
    return;
  }
  // An open store purchase also blocks the video way of claiming the offer.
  if (purchasePending_) return;
  const engine::Handle<ShopPanel> self(this);
  if (ShopItem::OnIPhone(world())) {
    RequestPurchase(firstChargeShopId, [self, w = &world()] {
      SampleSound2D::PlayEffect("Shop");
      SendIap(firstChargeShopId);
      // Opened through the world, not the panel, so a paid offer is still delivered when the shop
      // closed before the answer.
      FirstChargeResultPanel::Open(*w);
      if (self) self->RefreshFirstChargeInfo();
    });
    return;
  }
  const int watched = world().prefs().GetInt(kFirstGiftADTimesKey, 0);
  GameHelper::WatchVideo(
      [self, w = &world()] {
        // Read again when the video ends; `watched` above is the count at the tap and goes only to
        // the call's parameters.
        const int count = w->prefs().GetInt(kFirstGiftADTimesKey, 0) + 1;
        w->prefs().SetInt(kFirstGiftADTimesKey, count);
        // With a target of 3, a stored 2 becomes 3 and opens the result. The offer is checked
        // again because it may have been claimed while the video played. The count is not reset
        // here, hence the comparison with >=.
        if (count >= firstGiftWatchADTimes && !RecordUtil::hasFirstCharge()) FirstChargeResultPanel::Open(*w);
        if (self) self->RefreshFirstChargeInfo();
      },
      "FirstCharge", {{"CurWatchTimes", watched}});
}

// Returns true when the store was asked, which says nothing about the outcome. `granted` runs at
// most for a successful answer naming the same product; on a refusal here it is dropped.
bool ShopPanel::RequestPurchase(const std::string& productId, std::function<void()> granted) {
  if (purchasePending_) {
    world().log().Info("ShopPanel: a purchase waits for the store; [" + productId + "] is not asked");
    return false;
  }
  GameApplication* app = GameApplication::Instance();
  if (!app) return false;
  // Set before the store is asked, so an answer given during the call itself would still clear it
  // afterwards.
  ShowPurchasePending(true);
  app->IapBuy(productId, [self = engine::Handle<ShopPanel>(this), productId, granted = std::move(granted)](
                             bool success, std::string answered, std::string /*receipt*/) {
    // Cleared on failure as well as success, and before the grant, so the widgets take taps again
    // whatever the answer was.
    if (self) self->ShowPurchasePending(false);
    if (success && answered == productId && granted) granted();
  });
  return true;
}

void ShopPanel::ShowPurchasePending(bool pending) {
  purchasePending_ = pending;
  const bool onIPhone = ShopItem::OnIPhone(world());
  for (engine::Transform* content : {diamondContent.get(), goldContent.get(), energyContent.get()}) {
    if (!content) continue;
    for (int i = 0; i < content->childCount(); ++i) {
      engine::GameObject* cell = content->GetChild(i)->gameObject();
      const ShopItem* item = cell->GetComponent<ShopItem>();
      // Rows paid with diamonds, gold or videos stay usable while the store is busy. The test uses
      // the platform rule, so an iPhone diamond row with a product id is dimmed too.
      if (item && ShopItem::IsStoreRow(item->shopTem, onIPhone)) Dim(cell, pending);
    }
  }
  Dim(firstChargeBtnGo.get(), pending);
}

void ShopPanel::OnCloseBtnClick() {
  // The panel stays alive during the out animation, so a second tap would start another closing
  // routine; closing_ is never set back here.
  if (closing_) return;
  closing_ = true;
  if (mAnimator) mAnimator->Play(kOutState);
  // The delay counts real seconds like the unscaled animator, so the shop also closes while the
  // game is paused.
  StartRoutine(GameHelper::DelayRealToInvokeDo(
      [self = engine::Handle<ShopPanel>(this)] {
        if (self) self->DirectDestroy();
      },
      kCloseSeconds));
}
