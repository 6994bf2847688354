// The shop from its templates over the desktop bridge: the rows listed and priced on and off
// iPhone, the four ways to pay with their refusals, video counters across visits and the
// one-video cooldown on real time, one store purchase at a time with the grant by its answer,
// the first-charge offer by videos and by the store with its one grant, and the closes on real
// time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/first_charge_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/shop_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/records/record_util.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/panel_manager.hpp"
#include "tests/ui/meta/meta_screen_fixture.hpp"
#include "ui/meta/draw_item.hpp"
#include "ui/meta/first_charge_result_panel.hpp"
#include "ui/meta/shop_item.hpp"
#include "ui/meta/shop_panel.hpp"

namespace {

// Runs the shop on small tables written as text, taps its rows and compares the balances, saved
// values, price labels, events and tips with what the row should do. A test first adjusts the
// tables, then calls Start, then opens the shop; taps reach either the row's own handler or a path
// on the canvas. The platform script decides whether a video counts and how or when a purchase is
// answered. The first-charge offer goes through the same two routes and ends in a result panel,
// which does the granting when it opens.
constexpr const char* kShop = "Canvas/ShopPanel";
constexpr const char* kFirstCharge = "Canvas/ShopPanel/panel/firstChargeBtn";
constexpr const char* kResult = "Canvas/FirstChargeResultPanel";

// The type picks the container: 1 Diamonds, 2 Golds, 3 Energys. The buy type picks the payment: 1
// store money, 2 diamonds, 3 gold, 4 videos, where the cost is the number of videos. The cost is
// passed as text so that a fraction such as "2.7" reaches the table unchanged.
std::string Row(const char* key, int type, int number, int buyType, const char* cost, const char* shopId = "") {
  return RowText<ShopTemplate>(key, {{"type", std::to_string(type)},
                                     {"number", std::to_string(number)},
                                     {"buy_type", std::to_string(buyType)},
                                     {"cost_number", cost},
                                     {"ico_Name", "shop_gold01"},
                                     {"ShopID", shopId}});
}

class ShopPanelTest : public MetaScreenTest {
 protected:
  ShopPanelTest() {
    // The order counts: g500 stands before g200, which makes it the first cell under Golds and the
    // one a click on the shared path "Golds/ShopItem" hits.
    texts_["ShopTemplate"] = JoinRows({
        Row("d60", 1, 60, 1, "0.99", "com.gridblade.test.d60"),  // store only
        Row("dvideo", 1, 10, 4, "1"),                             // diamonds for a video, no product
        Row("d25", 1, 25, 2, "5", "com.gridblade.test.d25"),      // diamonds row with a product
        Row("g500", 2, 500, 2, "2.7"),
        Row("g200", 2, 200, 4, "3"),
        Row("e20", 3, 20, 3, "150"),
        Row("e5", 3, 5, 4, "1"),
    });
    // The equipment and skill keys here are the ones the first-charge rows below refer to; change
    // them together.
    texts_["HelmetTemplate"] = RowText<HelmetTemplate>("1003", {{"maxLevel", "5"}});
    texts_["ArmorTemplate"] = RowText<ArmorTemplate>("1004", {{"maxLevel", "5"}});
    texts_["ArmsTemplate"] = RowText<ArmsTemplate>("1005", {{"maxLevel", "5"}});
    texts_["PlayerSkillTemplate"] =
        JoinRows({RowText<PlayerSkillTemplate>("1022", {{"maxLevel", "5"}}),
                  RowText<PlayerSkillTemplate>("1023", {{"maxLevel", "5"}}),
                  RowText<PlayerSkillTemplate>("1024", {{"maxLevel", "5"}})});
    // How the parameter reads depends on the type: 1 takes helmet, armor and arms ids in that
    // order, 2 an amount added to the energy cap, 3 one skill id, 4 a discount factor and 5 an
    // experience factor.
    texts_["FirstChargeTemplate"] = JoinRows({
        RowText<FirstChargeTemplate>("1", {{"type", "1"}, {"param", "1003,1004,1005"}}),
        RowText<FirstChargeTemplate>("2", {{"type", "2"}, {"param", "10"}}),
        RowText<FirstChargeTemplate>("3", {{"type", "3"}, {"param", "1022"}}),
        RowText<FirstChargeTemplate>("4", {{"type", "3"}, {"param", "1023"}}),
        RowText<FirstChargeTemplate>("5", {{"type", "4"}, {"param", "0.8"}}),
        RowText<FirstChargeTemplate>("6", {{"type", "5"}, {"param", "1.5"}}),
    });
    texts_["SoundTemplate"] = JoinRows({Sound("shopBuy"), Sound("Shop")});
  }

  static std::string Sound(const char* key) {
    return RowText<SoundTemplate>(key, {{"ClipPath", std::string("Audio/UI/") + key}, {"volume", "1"}});
  }

  // The returned pointer belongs to the scene and must not be used once the shop has closed.
  ShopPanel* Open() {
    ShopPanel* shop = PanelManager::Create<ShopPanel>(ShopPanel::kPath, canvas());
    d_.Advance(0.5f);
    return shop;
  }
  // Real time is advanced, so this also works while the game's time scale is 0. One second is
  // enough because the shop is gone within 0.85 s of its close, as the last test pins down.
  void Close(ShopPanel* shop) {
    shop->OnCloseBtnClick();
    d_.AdvanceReal(1.0f);
  }

  // Searches the living cells each time, since every visit to the shop builds new ones. Null means
  // that the row is not listed.
  ShopItem* Cell(const std::string& key) {
    for (ShopItem* item : world().FindObjectsOfType<ShopItem>())
      if (item->shopTem.key == key) return item;
    return nullptr;
  }
  // The one price background a cell shows, with its cost text: "video_bg 0/3".
  std::string Price(const std::string& key) {
    ShopItem* item = Cell(key);
    if (!item) return "not listed";
    std::string shown;
    for (const char* bg : {"money_bg", "gold_bg", "Diamonds_bg", "video_bg"}) {
      engine::Transform* t = item->transform()->Find(bg);
      if (!t || !t->gameObject()->activeInHierarchy()) continue;
      // Two visible backgrounds are joined, as in "gold_bg 150 + video_bg 0/1", so a cell showing
      // more than one price cannot equal an expected single price.
      if (!shown.empty()) shown += " + ";
      shown += std::string(bg) + " " + t->Find("cost")->gameObject()->GetComponent<engine::Text>()->text;
    }
    return shown;
  }
  std::string Container(const std::string& key) {
    ShopItem* item = Cell(key);
    return item ? item->transform()->parent()->gameObject()->name() : "";
  }
  // The row's click (the cells share one name, so a path does not tell them apart).
  bool Tap(const std::string& key) {
    // True says only that the cell exists and its handler ran. A refused purchase returns true as
    // well, so the tests look at balances, tips or calls to learn the outcome.
    ShopItem* item = Cell(key);
    if (!item) return false;
    item->OnItemClick();
    return true;
  }
  // The product ids asked of the store, in order.
  std::vector<std::string> IapAsked() {
    std::vector<std::string> ids;
    for (const engine::PlatformCall& call : d_.platform().calls())
      if (call.name == "IapBuy") ids.push_back(call.args.at(0));
    return ids;
  }
  // A cell without a canvas group counts as fully opaque, which lets rows that were never dimmed
  // be compared with 1.0.
  float Alpha(engine::GameObject* go) {
    auto* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1.0f;
  }
};

TEST_F(ShopPanelTest, RowsAreListedAndPricedByPlatform) {
  struct Listing {
    const char* key;
    const char* container;  // "" when not listed
    const char* price;
  };
  struct PlatformCase {
    const char* name;
    AppPlatform platform;
    std::vector<Listing> rows;
  };
  // d25 shows the platform rule best: 5 diamonds on the desktop and on Android, but $5 on iPhone,
  // because a diamond row with a product is sold by the store there. dvideo has no product and
  // drops out on iPhone, while gold and energy rows keep their prices.
  const PlatformCase cases[] = {
      {"desktop: no store rows",
       AppPlatform::Desktop,
       {{"d60", "", "not listed"},
        {"dvideo", "Diamonds", "video_bg 0/1"},
        {"d25", "Diamonds", "Diamonds_bg 5"},
        {"g500", "Golds", "Diamonds_bg 2.7"},
        {"g200", "Golds", "video_bg 0/3"},
        {"e20", "Energys", "gold_bg 150"},
        {"e5", "Energys", "video_bg 0/1"}}},
      {"android: no store rows",
       AppPlatform::Android,
       {{"d60", "", "not listed"}, {"d25", "Diamonds", "Diamonds_bg 5"}}},
      {"iPhone: diamonds only from the store",
       AppPlatform::IPhone,
       {{"d60", "Diamonds", "money_bg $0.99"},
        {"dvideo", "", "not listed"},
        {"d25", "Diamonds", "money_bg $5"},
        {"g500", "Golds", "Diamonds_bg 2.7"},
        {"e5", "Energys", "video_bg 0/1"}}},
  };
  Start();
  for (const PlatformCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the shop opens, since the listing is made for the platform of that visit. One
    // Start serves all the cases.
    world().Get<AppEnvironment>().platform = c.platform;
    ShopPanel* shop = Open();
    for (const Listing& row : c.rows) {
      SCOPED_TRACE(row.key);
      EXPECT_EQ(Container(row.key), row.container);
      EXPECT_EQ(Price(row.key), row.price);
    }
    Close(shop);
  }
  EXPECT_TRUE(log_.Contains("row \"g500\" costs 2.7")) << "a fractional price is reported";
}

TEST_F(ShopPanelTest, AStorePriceComesFromTheCatalogueWhenItHasTheProduct) {
  Start(AppPlatform::IPhone);
  GameApplication* app = GameApplication::Instance();
  app->IapProdcutsMap();
  // Only d60 and the offer get a catalogue entry. d25 is left out on purpose of the comparison:
  // its label falls back to a dollar sign and the row's own cost, "$5".
  app->mIapProdcutsMap.Add({"¥6.00", "60", "com.gridblade.test.d60", ""});
  app->mIapProdcutsMap.Add({"¥30.00", "pack", ShopPanel::firstChargeShopId, ""});
  app->mIapProdcutMapDirty = false;
  Open();
  EXPECT_EQ(Price("d60"), "money_bg ¥6.00");
  EXPECT_EQ(Price("d25"), "money_bg $5");
  EXPECT_EQ(d_.Text(std::string(kFirstCharge) + "/Text"), "¥30.00");
  EXPECT_FALSE(d_.Visible(std::string(kFirstCharge) + "/ADText"));
}

TEST_F(ShopPanelTest, DiamondAndGoldRowsChargeTheWholePartOrTipAShortBalance) {
  Start();
  Open();
  // The click below names no key and lands on the first ShopItem, so the test makes sure that this
  // is g500 before relying on it.
  ASSERT_EQ(Cell("g500")->transform()->parent()->GetChild(0), Cell("g500")->transform());
  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/Golds/ShopItem"));
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds - 2) << "2.7 diamonds charge 2";
  EXPECT_EQ(RecordUtil::coin(), kStartGold + 500);
  // Memory and saved value are checked separately: a purchase has to be written to the store at
  // once, not just change the running balance.
  EXPECT_EQ(prefs().GetInt("gold", -1), kStartGold + 500);
  EXPECT_EQ(prefs().GetInt("diamond", -1), kStartDiamonds - 2);
  EXPECT_EQ(TopText("gold"), std::to_string(kStartGold + 500));
  EXPECT_EQ(d_.audio().Count("Audio/UI/shopBuy"), 1);
  EXPECT_EQ(Calls("TapticImpact"), 1);

  // Each balance is one short: e20 costs 150 gold, and g500 charges the whole part of 2.7, which
  // is 2 diamonds. The tips come in the order of the taps, gold first, and neither balance may
  // move.
  RecordUtil::coin() = 149;
  RecordUtil::diamond() = 1;
  ASSERT_TRUE(Tap("e20"));
  ASSERT_TRUE(Tap("g500"));
  EXPECT_EQ(tips_, (std::vector<std::string>{"金币不足", "钻石不足"}));
  EXPECT_EQ(RecordUtil::coin(), 149);
  EXPECT_EQ(RecordUtil::diamond(), 1);
}

TEST_F(ShopPanelTest, EnergyBoughtWithAFullBarGoesAboveTheCap) {
  Start();
  RecordUtil::SetCurEnergy(RecordUtil::GetMaxEnergy());
  // Read back after filling the bar, as the base for the sum below. The 20 bought are added on top
  // and not cut off at the cap.
  const int full = RecordUtil::energy();
  Open();
  ASSERT_TRUE(Tap("e20"));
  EXPECT_EQ(RecordUtil::energy(), full + 20);
  EXPECT_EQ(prefs().GetInt("energy", -1), full + 20);
  EXPECT_EQ(RecordUtil::coin(), kStartGold - 150);
}

TEST_F(ShopPanelTest, AThreeVideoRowCountsAcrossVisitsAndStartsAgainAfterItsGrant) {
  Start();
  // Makes a video available for each tap; whether it counts is a separate setting of the script.
  script().incentivizedAvailable.always = true;
  ShopPanel* shop = Open();
  ASSERT_TRUE(Tap("g200"));
  ASSERT_TRUE(Tap("g200"));
  EXPECT_EQ(Price("g200"), "video_bg 2/3");
  // The count is saved under the row's key plus "_adTimes" after each video, which is how the next
  // visit finds 2 of 3.
  EXPECT_EQ(prefs().GetInt("g200_adTimes", -1), 2);
  EXPECT_EQ(RecordUtil::coin(), kStartGold);
  Close(shop);

  Open();
  EXPECT_EQ(Price("g200"), "video_bg 2/3") << "the count survives the visit";
  ASSERT_TRUE(Tap("g200"));
  EXPECT_EQ(RecordUtil::coin(), kStartGold + 200);
  // The third video pays out 200 gold and sets both the label and the saved count back to 0, so a
  // fourth tap starts a new round at 1/3.
  EXPECT_EQ(Price("g200"), "video_bg 0/3");
  EXPECT_EQ(prefs().GetInt("g200_adTimes", -1), 0);
  ASSERT_TRUE(Tap("g200")) << "no cooldown on a three-video row";
  EXPECT_EQ(Price("g200"), "video_bg 1/3");
  // One event per watched video, not per grant: two before the close, two after it, with a single
  // payout among them.
  EXPECT_EQ(Events("rewardedVideo", "type,ShopBuy,action,ok,ItemType,2,ItemNumber,200"), 4);
}

TEST_F(ShopPanelTest, AVideoThatIsNotWatchedCountsNothing) {
  Start();
  script().incentivizedAvailable.always = true;
  // Only the next video is answered as not watched.
  script().incentivizedCompleted.next = {false};
  Open();
  ASSERT_TRUE(Tap("e5"));
  EXPECT_EQ(Price("e5"), "video_bg 0/1");
  // The default is 0 here because the key need not have been written at all when no video counted.
  EXPECT_EQ(prefs().GetInt("e5_adTimes", 0), 0);
  // The tap comes straight after the cancelled one. Had a cooldown begun, it would have left a
  // tip, and the list is checked to be empty.
  ASSERT_TRUE(Tap("e5")) << "a cancelled video starts no cooldown";
  EXPECT_TRUE(tips_.empty());
}

TEST_F(ShopPanelTest, AOneVideoRowCoolsDownForThirtyRealSecondsWhileTheShopStands) {
  Start();
  script().incentivizedAvailable.always = true;
  const int energy = RecordUtil::energy();
  ShopPanel* shop = Open();
  ASSERT_TRUE(Tap("e5"));
  EXPECT_EQ(RecordUtil::energy(), energy + 5);
  // The label returns to 0/1 right after the grant, so it does not tell whether the row is cooling
  // down; only a tap does.
  EXPECT_EQ(Price("e5"), "video_bg 0/1");

  // Game time stands still (a paused level); the cooldown runs on.
  ApplyGameTimeScale(world(), 0);
  // 29 s is just inside the 30 s cooldown and the 1.5 s further down brings the total to 30.5 s,
  // just past it.
  d_.AdvanceReal(29.0f);
  const int videos = Calls("ShowIncentivizedAd");
  ASSERT_TRUE(Tap("e5"));
  EXPECT_EQ(tips_, std::vector<std::string>{"广告冷却中"});
  EXPECT_EQ(Calls("ShowIncentivizedAd"), videos) << "no video started";
  EXPECT_EQ(RecordUtil::energy(), energy + 5);
  d_.AdvanceReal(1.5f);
  ASSERT_TRUE(Tap("e5"));
  EXPECT_EQ(RecordUtil::energy(), energy + 10);

  // The second grant has begun a new cooldown, so this immediate tap adds the second tip and no
  // energy. That leaves the row cooling down when the shop closes, which the reopening needs in
  // order to show anything.
  ASSERT_TRUE(Tap("e5"));
  EXPECT_EQ(tips_.size(), 2u);
  Close(shop);
  ApplyGameTimeScale(world(), 1);
  Open();
  ASSERT_TRUE(Tap("e5")) << "a new shop forgets the cooldown";
  EXPECT_EQ(RecordUtil::energy(), energy + 15);
}

TEST_F(ShopPanelTest, AStorePurchaseGrantsTheProductItsAnswerNames) {
  Start(AppPlatform::IPhone);
  Open();
  ASSERT_TRUE(Tap("d60"));
  EXPECT_EQ(IapAsked(), std::vector<std::string>{"com.gridblade.test.d60"});
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds + 60);
  EXPECT_EQ(prefs().GetInt("diamond", -1), kStartDiamonds + 60);
  EXPECT_EQ(TopText("diamonds"), std::to_string(kStartDiamonds + 60));
  EXPECT_EQ(Events("iap", "iapid,com.gridblade.test.d60"), 1);
  EXPECT_EQ(d_.audio().Count("Audio/UI/Shop"), 1);

  // A diamond row with a product is sold by the store whatever its own price says.
  ASSERT_TRUE(Tap("d25"));
  // 60 from d60 plus 25 from d25. The row's own price of 5 diamonds is not taken, or the balance
  // would stand at 80 above the start.
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds + 85);

  script().purchaseSucceeds.next = {false};
  ASSERT_TRUE(Tap("d60"));
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds + 85) << "a failed purchase grants nothing";
  // The failed purchase logs no event, so the count stays at the one from the first tap.
  EXPECT_EQ(Events("iap", "iapid,com.gridblade.test.d60"), 1);
}

TEST_F(ShopPanelTest, OnePurchaseAtATimeAndItsAnswerGrantsAfterTheShopClosed) {
  Start(AppPlatform::IPhone);
  // Purchases now stay unanswered until AnswerHeldPurchase, which opens the span in which a second
  // one could be asked.
  script().holdPurchases = true;
  ShopPanel* shop = Open();
  ASSERT_TRUE(Tap("d60"));
  EXPECT_TRUE(shop->purchasePending());
  EXPECT_EQ(Alpha(Cell("d25")->gameObject()), ShopPanel::kDimmedAlpha);
  EXPECT_EQ(Alpha(shop->firstChargeBtnGo.get()), ShopPanel::kDimmedAlpha);
  EXPECT_EQ(Alpha(Cell("g500")->gameObject()), 1.0f) << "rows paid otherwise stay on";
  // The handler runs but must not reach the store while d60 is open; the same holds for the offer
  // on the next line.
  ASSERT_TRUE(Tap("d25"));
  shop->OnFirstChargeBtnClick();
  EXPECT_EQ(Calls("IapBuy"), 1) << "the second purchase and the offer are not asked";

  ASSERT_TRUE(script().AnswerHeldPurchase());
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds + 60);
  EXPECT_FALSE(shop->purchasePending());
  // The answer lifts the lock and the dimming together, so d25 can be bought right after.
  EXPECT_EQ(Alpha(Cell("d25")->gameObject()), 1.0f);

  ASSERT_TRUE(Tap("d25"));
  EXPECT_EQ(IapAsked(), (std::vector<std::string>{"com.gridblade.test.d60", "com.gridblade.test.d25"}));
  Close(shop);
  // Makes sure that the panel is really gone before the answer arrives. The grant has to work from
  // the product id alone, since no cell or panel is left to ask.
  ASSERT_EQ(d_.Find(kShop), nullptr);
  ASSERT_TRUE(script().AnswerHeldPurchase());
  EXPECT_EQ(RecordUtil::diamond(), kStartDiamonds + 85) << "granted with the shop gone";
  EXPECT_EQ(prefs().GetInt("diamond", -1), kStartDiamonds + 85);
}

TEST_F(ShopPanelTest, TheTwentiethVideoClaimsTheOfferOnceWithEveryRow) {
  Start();
  script().incentivizedAvailable.always = true;
  // Starting at 18 leaves two videos: the first shows 19/20 and opens nothing, the second
  // completes the offer.
  prefs().SetInt(ShopPanel::kFirstGiftADTimesKey, 18);
  ShopPanel* shop = Open();
  EXPECT_EQ(d_.Text(std::string(kFirstCharge) + "/ADText"), "18/20");
  EXPECT_FALSE(d_.Visible(std::string(kFirstCharge) + "/Text"));
  EXPECT_FALSE(d_.Visible("Canvas/ShopPanel/panel/Already"));
  ASSERT_TRUE(d_.Click(kFirstCharge));
  EXPECT_EQ(d_.Text(std::string(kFirstCharge) + "/ADText"), "19/20");
  EXPECT_EQ(d_.Find(kResult), nullptr);
  // The event carries the count from before the video, 18, while the label already says 19/20.
  EXPECT_EQ(Events("rewardedVideo", "type,FirstCharge,action,ok,CurWatchTimes,18"), 1);

  // Read before the second click, because the claim itself raises the cap by the 10 of row 2.
  const int cap = RecordUtil::GetMaxEnergy();
  ASSERT_TRUE(d_.Click(kFirstCharge));
  ASSERT_NE(d_.Find(kResult), nullptr);
  EXPECT_EQ(prefs().GetInt(ShopPanel::kFirstGiftADTimesKey, -1), 20);
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 1);
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1003"));
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Armor, "1004"));
  EXPECT_TRUE(RecordUtil::CheckHasEquip(EquipType::Arms, "1005"));
  EXPECT_TRUE(RecordUtil::CheckHasSkill("1022"));
  EXPECT_TRUE(RecordUtil::CheckHasSkill("1023"));
  EXPECT_EQ(RecordUtil::GetMaxEnergy(), cap + 10);
  EXPECT_FLOAT_EQ(RecordUtil::extraDiscount(), 0.8f);
  EXPECT_FLOAT_EQ(RecordUtil::extraExpRatio(), 1.5f);
  EXPECT_NE(prefs().GetString(RecordUtil::kExtraDiscountTimeKey, ""), "");
  EXPECT_NE(prefs().GetString(RecordUtil::kExtraExpTimeKey, ""), "");
  // The button gives way to the claimed mark by the following frame, not necessarily within the
  // click.
  d_.Frames(1);
  EXPECT_FALSE(d_.Visible(kFirstCharge));
  EXPECT_TRUE(d_.Visible("Canvas/ShopPanel/panel/Already"));

  // A second shop opened before the claim still shows the button: it grants nothing more.
  RecordUtil::extraEnergy() = 0;
  const int videos = Calls("ShowIncentivizedAd");
  shop->OnFirstChargeBtnClick();
  EXPECT_EQ(Calls("ShowIncentivizedAd"), videos);
  FirstChargeResultPanel::Open(world());
  EXPECT_EQ(RecordUtil::extraEnergy(), 0) << "a panel over a claimed offer grants nothing";
  EXPECT_TRUE(log_.Contains("claimed already; nothing is granted"));
}

TEST_F(ShopPanelTest, OnIPhoneTheOfferIsAStorePurchaseNotAskedOnceClaimed) {
  Start(AppPlatform::IPhone);
  script().holdPurchases = true;
  ShopPanel* shop = Open();
  EXPECT_EQ(d_.Text(std::string(kFirstCharge) + "/Text"), "$6");
  // On iPhone the offer shows its price in place of the video icon. Without a catalogue entry the
  // price is the fallback "$6".
  EXPECT_FALSE(d_.Visible(std::string(kFirstCharge) + "/ADIcon"));
  ASSERT_TRUE(d_.Click(kFirstCharge));
  EXPECT_EQ(d_.Find(kResult), nullptr) << "nothing before the answer";
  ASSERT_TRUE(script().AnswerHeldPurchase());
  EXPECT_NE(d_.Find(kResult), nullptr);
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 1);
  EXPECT_EQ(Events("iap", std::string("iapid,") + ShopPanel::firstChargeShopId), 1);
  d_.Frames(1);
  EXPECT_TRUE(d_.Visible("Canvas/ShopPanel/panel/Already"));
  shop->OnFirstChargeBtnClick();
  // Still the one call from the first click: a claimed offer is stopped before the store is asked.
  EXPECT_EQ(Calls("IapBuy"), 1);
}

TEST_F(ShopPanelTest, LaterSkillRowsShareTheFifthCellAndAllAreGranted) {
  texts_["FirstChargeTemplate"] = JoinRows({
      RowText<FirstChargeTemplate>("1", {{"type", "3"}, {"param", "1022"}}),
      RowText<FirstChargeTemplate>("2", {{"type", "3"}, {"param", "1023"}}),
      RowText<FirstChargeTemplate>("3", {{"type", "3"}, {"param", "1024"}}),
  });
  // Distinct icons let the test tell from a cell's picture which row filled it.
  texts_["PlayerSkillTemplate"] =
      JoinRows({RowText<PlayerSkillTemplate>("1022", {{"maxLevel", "5"}, {"icon", "s22"}}),
                RowText<PlayerSkillTemplate>("1023", {{"maxLevel", "5"}, {"icon", "s23"}}),
                RowText<PlayerSkillTemplate>("1024", {{"maxLevel", "5"}, {"icon", "s24"}})});
  Start();
  // No shop is needed: opening the result panel over an unclaimed offer fills the cells and grants
  // the rows.
  ASSERT_NE(FirstChargeResultPanel::Open(world()), nullptr);
  const auto picture = [this](const char* cell) {
    engine::GameObject* ico = d_.Find(std::string(kResult) + "/" + cell + "/ico");
    return ico ? ico->GetComponent<engine::Image>()->sprite()->path : std::string("?");
  };
  EXPECT_EQ(picture("commodity04/DrawItem4"), "UI/Skill/s22");
  // The first skill row takes cell four. The second goes to cell five and the third replaces its
  // picture there, so s24 is what remains, yet 1023 must still be granted.
  EXPECT_EQ(picture("commodity05/DrawItem5"), "UI/Skill/s24");
  for (const char* id : {"1022", "1023", "1024"}) EXPECT_TRUE(RecordUtil::CheckHasSkill(id)) << id;
}

TEST_F(ShopPanelTest, FirstChargeRowsThatDoNotReadAreReportedAndSkipped) {
  // Row 1 has two ids where three are needed and row 2 has a word where a number belongs. Row 4
  // reads properly and shows that a bad row does not stop the ones after it.
  texts_["FirstChargeTemplate"] = JoinRows({
      RowText<FirstChargeTemplate>("1", {{"type", "1"}, {"param", "1003,1004"}}),
      RowText<FirstChargeTemplate>("2", {{"type", "2"}, {"param", "ten"}}),
      RowText<FirstChargeTemplate>("3", {{"type", "4"}, {"param", ""}}),
      RowText<FirstChargeTemplate>("4", {{"type", "5"}, {"param", "1.5"}}),
  });
  Start();
  const int extra = RecordUtil::extraEnergy();
  ASSERT_NE(FirstChargeResultPanel::Open(world()), nullptr);
  for (const char* key : {"\"1\"", "\"2\"", "\"3\""})
    EXPECT_TRUE(log_.Contains(std::string("row ") + key + " has the parameter")) << key;
  // A row is granted whole or not at all: 1003 is a valid helmet, but it is held back because its
  // row is incomplete.
  EXPECT_FALSE(RecordUtil::CheckHasEquip(EquipType::Helmet, "1003"));
  EXPECT_EQ(RecordUtil::extraEnergy(), extra);
  EXPECT_FLOAT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_FLOAT_EQ(RecordUtil::extraExpRatio(), 1.5f) << "the rows that read are granted";
  // The offer counts as claimed even though rows were skipped.
  EXPECT_EQ(RecordUtil::hasFirstCharge(), 1);
}

TEST_F(ShopPanelTest, TheClosesRunOnRealTime) {
  Start();
  ShopPanel* shop = Open();
  EXPECT_EQ(shop->mAnimator->updateMode(), engine::AnimatorUpdateMode::Unscaled);
  ASSERT_NE(FirstChargeResultPanel::Open(world()), nullptr);
  // Stopped only after both panels are up, so what follows can finish on real time alone.
  ApplyGameTimeScale(world(), 0);
  d_.AdvanceReal(0.5f);
  ASSERT_TRUE(d_.Click(std::string(kResult) + "/mask"));
  // The two steps bracket the close of the result panel: still there after 0.2 s, gone after 0.35
  // s. The shop below is bracketed the same way between 0.7 s and 0.85 s.
  d_.AdvanceReal(0.2f);
  EXPECT_NE(d_.Find(kResult), nullptr);
  d_.AdvanceReal(0.15f);
  EXPECT_EQ(d_.Find(kResult), nullptr);

  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/closeBtn"));
  d_.AdvanceReal(0.7f);
  EXPECT_NE(d_.Find(kShop), nullptr);
  d_.AdvanceReal(0.15f);
  EXPECT_EQ(d_.Find(kShop), nullptr) << "closed with the game's time standing still";
}

}  // namespace
