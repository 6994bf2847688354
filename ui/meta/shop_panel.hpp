#pragma once
// The shop: rows of diamonds, gold and energy from the shop table, each in the container of
// what it grants ("Diamonds", "Golds", "Energys"), beside the one-time first-charge offer: on
// iPhone a store purchase of the novice pack, elsewhere twenty rewarded videos counted across
// visits ("firstGiftADTimes"). Claiming it opens FirstChargeResultPanel, which grants the
// offer. Opened by the top bar's "+" buttons and the home screen's shop button.
//
// One store purchase at a time: while one waits for the store's answer, the store rows and
// the first-charge button are dimmed and refuse taps. The answer grants what it names, even
// after the shop has closed. The shop's animations and its close run on real time, so it
// works while the level is paused or in slow motion.
#include <functional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/ui/effect_widget.hpp"

class ShopPanel : public EffectWidget {
 public:
  static constexpr const char* kPath = "UI/Prefabs/ShopPanel";
  static constexpr const char* firstChargeShopId = "com.gridblade.game.consume.Novice";
  static constexpr int firstGiftWatchADTimes = 20;
  static constexpr const char* kFirstGiftADTimesKey = "firstGiftADTimes";
  static constexpr const char* kOutState = "ShopPanel_out";
  static constexpr float kCloseSeconds = 0.8f;
  static constexpr float kDimmedAlpha = 0.5f;

  engine::Handle<engine::Transform> diamondContent, goldContent, energyContent;
  engine::Handle<engine::GameObject> firstChargeBtnGo, alreadyChargeGo;

  void OnCloseBtnClick();
  void RefreshFirstChargeInfo();
  void OnFirstChargeBtnClick();

  // Asks the store for `productId`; `granted` runs once on a successful answer that names the
  // same product, whether the shop still stands or not. Refused (false, nothing asked) while
  // another purchase of this shop waits for its answer.
  bool RequestPurchase(const std::string& productId, std::function<void()> granted);
  bool purchasePending() const { return purchasePending_; }

 protected:
  void SuperOnAwake() override;
  void SuperOnStart() override {}
  void Update() override;

 private:
  void BuildRows();
  void ShowPurchasePending(bool pending);

  bool purchasePending_ = false;
  bool closing_ = false;
};
