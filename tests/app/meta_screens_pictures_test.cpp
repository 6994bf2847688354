// Pictures of the gacha and the shop over the home scene, drawn by the offscreen renderer, with
// the player's records loaded and the desktop bridge answering videos and purchases: a gold
// draw and a ten-draw, the shop opened from the top bar's "+" with a purchase by diamonds and
// one by a video, and the first-charge result. The store read afterwards holds exactly what was
// paid and granted. The pictures stay in the test folder ("pictures/meta_screens").
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/boot/register_game_components.hpp"
#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/game_setting.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/shop_template.hpp"
#include "data/pools/game_temp_data_manager.hpp"
#include "data/records/record_util.hpp"
#include "data/records/top_bar_refresh.hpp"
#include "engine/backend/sdl/offscreen.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/testing/driver.hpp"
#include "framework/app/game_application.hpp"
#include "framework/app/standalone_script.hpp"
#include "framework/ui/panel_manager.hpp"
#include "ui/level/tips_panel.hpp"
#include "ui/meta/draw_panel.hpp"
#include "ui/meta/shop_panel.hpp"

namespace {

namespace fs = std::filesystem;

// The balances each test starts with. Expected amounts are worked out from these and from the
// game's tables, so a retuned price does not break the tests.
constexpr int kGold = 500;
constexpr int kDiamonds = 120;

// Sets up a home scene with a known purse for each test. GoogleTest builds a new fixture per test,
// so purchases in one do not reach the other through its members.
class MetaScreensPictures : public ::testing::Test {
 protected:
  MetaScreensPictures() {
    RegisterGameComponents(world().Get<engine::ComponentRegistry>());
    TipsPanel::UseForTips();
    engine::PrefStore& prefs = world().prefs();
    // The store has to be filled before RecordUtil::LoadData below, which takes the player's
    // records from it.
    prefs.SetInt("curGuideState", 12);
    prefs.SetInt("gold", kGold);
    prefs.SetInt("diamond", kDiamonds);
    prefs.SetInt("level", 3);
    GameApplication::StartupScene() = "";
    GameApplication::Instance();
    world().Get<StandaloneScript>().incentivizedAvailable.always = true;
    world().Get<engine::SceneManager>().LoadScene("HomeScene");
    d_.Advance(1);
    RecordUtil::LoadData();
    GameTempDataManager::Instance()->InitTempData();
    // The scene has already run for a second when the records load, so the top bar is told each
    // value explicitly.
    TopBarRefresh& bar = RecordUtil::TopBar();
    bar.UpdatePlayerLevel();
    bar.UpdateExp();
    bar.UpdateGold();
    bar.UpdateDiamond();
    bar.UpdateEnergy();
    fs::create_directories(folder_);
  }

  engine::World& world() { return d_.world(); }
  engine::Transform* canvas() { return world().Find("Canvas")->transform(); }
  // The -1 default keeps a key that was never written apart from a stored balance of 0.
  int StoredGold() { return world().prefs().GetInt("gold", -1); }
  int StoredDiamonds() { return world().prefs().GetInt("diamond", -1); }

  // A failed ASSERT here leaves only this helper: the test is marked as failed but plays on to its
  // next step.
  void Shot(const std::string& name) {
    const fs::path file = folder_ / (name + ".png");
    ASSERT_TRUE(renderer_.RenderToPng(world(), file)) << file;
  }

  // The gold a batch pays: gold prizes, and items owned before it or earlier in it.
  static int GoldOf(const std::vector<DrawData>& batch, std::set<std::string> owned) {
    // owned is a copy, so the caller's set stays as it was before the batch. With two of the same
    // unowned helmet in a batch, the first adds no gold and the second adds the helmet's price.
    int gold = 0;
    for (const DrawData& d : batch) {
      // The type is part of the key because ids repeat between kinds of item: a helmet and an
      // armour can both be "1001".
      const std::string id = std::to_string(static_cast<int>(d.itemType)) + ":" + d.itemId;
      switch (d.itemType) {
        case ItemType::Coin:
          gold += DrawCoinTemplate::Tem(d.itemId)->num;
          // Skips the insert after the switch, so gold prizes never count as owned items.
          continue;
        case ItemType::Helmet:
          if (owned.contains(id)) gold += HelmetTemplate::Tem(d.itemId)->price;
          break;
        case ItemType::Armor:
          if (owned.contains(id)) gold += ArmorTemplate::Tem(d.itemId)->price;
          break;
        case ItemType::Arms:
          if (owned.contains(id)) gold += ArmsTemplate::Tem(d.itemId)->price;
          break;
        case ItemType::Skill:
          if (owned.contains(id)) gold += PlayerSkillTemplate::Tem(d.itemId)->price;
          break;
        default:
          break;
      }
      owned.insert(id);
    }
    return gold;
  }
  // The prizes of every pool that the player owns now.
  static std::set<std::string> Owned() {
    // A set, so a prize listed in more than one pool counts once. An owned item that is in none of
    // the three lists does not appear.
    std::set<std::string> owned;
    GameTempDataManager* pools = GameTempDataManager::Instance();
    for (const auto* list : {&pools->drawOrdinaryList, &pools->drawRareList, &pools->drawEpicList})
      for (const DrawData& d : *list) {
        const bool has = d.itemType == ItemType::Skill ? RecordUtil::CheckHasSkill(d.itemId)
                         : d.itemType == ItemType::Helmet ? RecordUtil::CheckHasEquip(EquipType::Helmet, d.itemId)
                         : d.itemType == ItemType::Armor  ? RecordUtil::CheckHasEquip(EquipType::Armor, d.itemId)
                                                          : RecordUtil::CheckHasEquip(EquipType::Arms, d.itemId);
        if (has) owned.insert(std::to_string(static_cast<int>(d.itemType)) + ":" + d.itemId);
      }
    return owned;
  }

  // Must stay declared before renderer_, whose initializer already uses this driver's world for
  // its log. Members are destroyed in reverse order, so the renderer also goes first.
  engine::testing::Driver d_;
  engine::OffscreenRenderer renderer_{world().log()};
  fs::path folder_ = fs::current_path() / "pictures" / "meta_screens";
};

TEST_F(MetaScreensPictures, AGoldDrawAndATenDrawAtHome) {
  const GameSetting& setting = GameSetting::Instance();
  DrawPanel* panel = PanelManager::Create<DrawPanel>(DrawPanel::kPath, canvas());
  d_.Advance(0.5f);
  Shot("gacha_open");

  // Only one value is scripted, so the later ten-draw is not pinned by it. The expected balances
  // are computed from whatever batch the panel holds.
  world().random().Script({0.0f});  // an ordinary prize
  // Taken before the tap, because the draw grants at once. Read afterwards, a new item would look
  // like a duplicate and GoldOf would add its price.
  std::set<std::string> owned = Owned();
  ASSERT_TRUE(d_.Click("Canvas/DrawPanel/drawPanel/video_goldDrawBG/CoinOneBtn"));
  int gold = kGold - setting.coinDrawCost + GoldOf(panel->tempAllDrawDataList, owned);
  EXPECT_EQ(StoredGold(), gold) << "paid and granted at the tap";
  d_.Advance(1.4f);
  Shot("gacha_gold_draw");
  d_.Advance(1.5f);
  ASSERT_TRUE(d_.Click("Canvas/DrawPanel/drawPanel/mask"));
  d_.Advance(0.5f);

  owned = Owned();
  ASSERT_TRUE(d_.Click("Canvas/DrawPanel/drawPanel/DiamondsDrawBG/DiamondTenBtn"));
  // The list must hold this batch alone. A prize left over from the gold draw would make it eleven
  // and be paid twice in the sum below.
  ASSERT_EQ(panel->tempAllDrawDataList.size(), 10u);
  gold += GoldOf(panel->tempAllDrawDataList, owned);
  // Runs after GoldOf, which needs the set as it stood before the batch. From here on owned is
  // what the player should have at the end.
  for (const DrawData& d : panel->tempAllDrawDataList)
    if (d.itemType != ItemType::Coin) owned.insert(std::to_string(static_cast<int>(d.itemType)) + ":" + d.itemId);
  d_.Advance(2.0f);
  Shot("gacha_ten_draw_coming");
  d_.Advance(3.5f);
  Shot("gacha_ten_draw");
  EXPECT_EQ(d_.Text("Canvas/TopPanel/gold/number"), std::to_string(gold)) << "counted up to the balance";
  ASSERT_TRUE(d_.Click("Canvas/DrawPanel/drawPanel/mask"));
  ASSERT_TRUE(d_.Click("Canvas/DrawPanel/drawPanel/out"));
  d_.Advance(1.0f);

  EXPECT_EQ(d_.Find("Canvas/DrawPanel"), nullptr);
  EXPECT_EQ(StoredGold(), gold);
  EXPECT_EQ(StoredDiamonds(), kDiamonds - setting.diamondDrawTenCost);
  // Whole sets are compared, so an item that was granted without being drawn fails as surely as
  // one that is missing.
  EXPECT_EQ(Owned(), owned) << "every item drawn is owned";
}

TEST_F(MetaScreensPictures, TheShopFromTheTopBarSellsByDiamondsAndByVideos) {
  ASSERT_TRUE(d_.Click("Canvas/TopPanel/diamonds/add"));
  d_.AdvanceReal(0.6f);
  Shot("shop_open");

  // The first gold row is paid in diamonds, the first diamond row by one video.
  const ShopTemplate* goldRow = nullptr;
  // The taps below go by path and not by row, so the sums hold only while the shop shows these two
  // rows where the paths lead. A cost_number of 1 lets a single tap complete the video purchase.
  const ShopTemplate* videoRow = nullptr;
  for (const ShopTemplate* row : ShopTemplate::Lis()) {
    if (!goldRow && row->type == 2 && row->buy_type == 2) goldRow = row;
    if (!videoRow && row->type == 1 && row->buy_type == 4 && row->cost_number == 1) videoRow = row;
  }
  ASSERT_NE(goldRow, nullptr);
  ASSERT_NE(videoRow, nullptr);
  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/Golds/ShopItem"));
  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/Diamonds/ShopItem"));
  d_.AdvanceReal(0.8f);
  Shot("shop_bought");
  const int gold = kGold + goldRow->number;
  // Both purchases move the diamonds: the gold row takes its cost and the video row adds its
  // number. A cost of 20 and a gift of 10, for example, would leave 120 - 20 + 10 = 110.
  const int diamonds = kDiamonds - static_cast<int>(goldRow->cost_number) + videoRow->number;
  EXPECT_EQ(d_.Text("Canvas/TopPanel/gold/number"), std::to_string(gold));
  EXPECT_EQ(d_.Text("Canvas/TopPanel/diamonds/number"), std::to_string(diamonds));

  // The count is written straight to the store while the shop is open, so the panel has to be
  // refreshed before the tap. One tap then brings up the result panel.
  world().prefs().SetInt(ShopPanel::kFirstGiftADTimesKey, 19);
  world().FindObjectOfType<ShopPanel>()->RefreshFirstChargeInfo();
  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/firstChargeBtn"));
  d_.AdvanceReal(0.6f);
  Shot("first_charge_result");
  ASSERT_TRUE(d_.Click("Canvas/FirstChargeResultPanel/mask"));
  d_.AdvanceReal(0.5f);
  Shot("shop_offer_claimed");
  ASSERT_TRUE(d_.Click("Canvas/ShopPanel/panel/closeBtn"));
  d_.AdvanceReal(1.0f);

  EXPECT_EQ(d_.Find("Canvas/ShopPanel"), nullptr);
  // The same sums as before the first-charge offer: claiming it must change neither balance.
  EXPECT_EQ(StoredGold(), gold);
  EXPECT_EQ(StoredDiamonds(), diamonds);
  EXPECT_EQ(world().prefs().GetInt(RecordUtil::kHasFirstChargeKey, 0), 1);
  // The row's video count is back at 0 once its purchase is complete. The default of -1 would show
  // up if the key had never been written.
  EXPECT_EQ(world().prefs().GetInt(videoRow->key + "_adTimes", -1), 0);
}

}  // namespace
