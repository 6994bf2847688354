// Gold and diamonds: gains clamped at 0 in memory, costs refused when short or paid and
// written at once with the top bar told, and the save that ends a counted gain.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "data/records/record_util.hpp"
#include "tests/data/records/rules_test_support.hpp"

namespace {

class CurrencyTest : public RulesTest {
 protected:
  // The load comes first so that balances set by a test are not overwritten by it.
  void SetUp() override { RecordUtil::LoadData(); }
};

// Lets one test body run for both currencies. `balance` returns a reference, so the tests set the
// amount through it as well as read it. `key` is the store key and also the name the recording top
// bar notes.
struct Currency {
  const char* key;
  int& (*balance)();
  void (*add)(int);
  bool (*cost)(int);
};

const Currency kCurrencies[] = {
    {"gold", &RecordUtil::coin, &RecordUtil::AddGold, &RecordUtil::CostGold},
    {"diamond", &RecordUtil::diamond, &RecordUtil::AddDiamond, &RecordUtil::CostDiamond},
};

TEST_F(CurrencyTest, ACostIsPaidToZeroAndRefusedWhenShort) {
  RecordingTopBar* bar = world_.CreateGameObject("TopPanel")->AddComponent<RecordingTopBar>();
  RecordUtil::SetTopBar(*bar, *bar);
  for (const Currency& c : kCurrencies) {
    SCOPED_TRACE(c.key);
    bar->calls.clear();
    c.balance() = 100;
    EXPECT_TRUE(c.cost(100));
    EXPECT_EQ(c.balance(), 0);
    // The fallback -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt(c.key, -1), 0);
    EXPECT_EQ(bar->calls, StringList{c.key});

    // Removes what the paid cost wrote, so that HasKey below can show that the refused one wrote
    // nothing.
    prefs().DeleteKey(c.key);
    bar->calls.clear();
    c.balance() = 99;
    EXPECT_FALSE(c.cost(100));
    EXPECT_EQ(c.balance(), 99);
    EXPECT_FALSE(prefs().HasKey(c.key));
    EXPECT_TRUE(bar->calls.empty());
  }
}

TEST_F(CurrencyTest, ACostBelowZeroIsRefusedWithAnErrorLine) {
  RecordingTopBar* bar = world_.CreateGameObject("TopPanel")->AddComponent<RecordingTopBar>();
  RecordUtil::SetTopBar(*bar, *bar);
  struct Case {
    const char* operation;
    int& (*balance)();
    bool (*cost)(int);
    const char* key;
  };
  const Case cases[] = {
      {"CostGold", &RecordUtil::coin, &RecordUtil::CostGold, "gold"},
      {"CostDiamond", &RecordUtil::diamond, &RecordUtil::CostDiamond, "diamond"},
  };
  for (const Case& c : cases) {
    // Subtracting a cost of -50 would raise the balance from 30 to 80. The least int is included
    // because 30 minus it does not fit in an int.
    for (int cost : {-50, -1, std::numeric_limits<int>::min()}) {
      SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(cost));
      // Errors pile up over the six passes, so each pass checks growth by one instead of a total.
      const std::size_t errorsBefore = Errors().size();
      prefs().DeleteKey(c.key);
      c.balance() = 30;
      EXPECT_FALSE(c.cost(cost));
      EXPECT_EQ(c.balance(), 30);
      EXPECT_FALSE(prefs().HasKey(c.key));
      EXPECT_TRUE(bar->calls.empty());
      // An assertion that stops the test, since back() on an empty list is undefined.
      ASSERT_EQ(Errors().size(), errorsBefore + 1);
      EXPECT_EQ(Errors().back(), "RecordUtil: " + std::string(c.operation) + "(" + std::to_string(cost) +
                                     ") refused: a cost cannot be below 0");
    }
  }
  EXPECT_TRUE(RecordUtil::CostGold(0)) << "a cost of 0 is paid";
}

TEST_F(CurrencyTest, ACostPaysWithNoTopBarRegistered) {
  RecordUtil::coin() = 10;
  EXPECT_TRUE(RecordUtil::CostGold(4));
  EXPECT_EQ(prefs().GetInt("gold"), 6);
}

TEST_F(CurrencyTest, GainsStayInMemoryAndNeverGoBelowZeroOrPastTheIntRange) {
  for (const Currency& c : kCurrencies) {
    SCOPED_TRACE(c.key);
    prefs().DeleteKey(c.key);
    c.balance() = 30;
    c.add(-50);
    EXPECT_EQ(c.balance(), 0);
    // The loss of 50 from 30 stopped at 0 and left no debt, so this gain gives 25 and not 5.
    c.add(25);
    EXPECT_EQ(c.balance(), 25);
    // Adding the largest int to 25 stops at the limit instead of overflowing.
    c.add(std::numeric_limits<int>::max());
    EXPECT_EQ(c.balance(), std::numeric_limits<int>::max());
    EXPECT_FALSE(prefs().HasKey(c.key));
  }
}

// A counted gain adds its amount step by step, as the top bar counts up, and saves once its
// count ends: the store then holds the whole gain, and a reload finds it.
TEST_F(CurrencyTest, ACountedGainEndsSaved) {
  // With value_a 0 the need is 10 at every level, so 12 experience gives level 2 with 2 left over.
  texts_["PlayerBaseTemplate"] = RowText<PlayerBaseTemplate>("exp", {{"value_a", "0"}, {"value_b", "10"}});
  struct Gain {
    ItemType type;
    std::function<void(int)> step;
  };
  const Gain gains[] = {
      {ItemType::Coin, [](int n) { RecordUtil::AddGold(n); }},
      {ItemType::Diamond, [](int n) { RecordUtil::AddDiamond(n); }},
      {ItemType::Exp, [](int n) { RecordUtil::AddExp(n); }},
  };
  for (const Gain& gain : gains)
    for (int step : {3, 4, 5}) gain.step(step);  // 12 of each; experience levels up once
  EXPECT_FALSE(prefs().HasKey("gold"));
  EXPECT_FALSE(prefs().HasKey("curExp"));

  for (const Gain& gain : gains) RecordUtil::SaveGain(gain.type);
  EXPECT_EQ(prefs().GetInt("gold"), 12);
  EXPECT_EQ(prefs().GetInt("diamond"), 12);
  EXPECT_EQ(prefs().GetInt("level"), 2);
  EXPECT_EQ(prefs().GetInt("curExp"), 2);

  // Memory is changed before the reload so that the amounts checked below have to come from the
  // store.
  RecordUtil::coin() = RecordUtil::diamond() = 0;
  player().level = 1;
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::coin(), 12);
  EXPECT_EQ(RecordUtil::diamond(), 12);
  EXPECT_EQ(player().level, 2);
  EXPECT_EQ(player().curExp, 2);
}

TEST_F(CurrencyTest, SaveGainLeavesTheKindsWrittenByTheirOwnOperations) {
  // Starts from an empty store, so any of the listed keys found afterwards was written by
  // SaveGain.
  prefs().DeleteAll();
  for (ItemType type : {ItemType::Energy, ItemType::TreasureKey, ItemType::DoorKey, ItemType::Helmet,
                        ItemType::Skill, ItemType::Hp_S})
    RecordUtil::SaveGain(type);
  for (const char* key : {"gold", "diamond", "level", "curExp", "energy", "treasureKeyNum"})
    EXPECT_FALSE(prefs().HasKey(key)) << key;
}

// Uses no fixture, because the fixture's SetUp would load the records.
TEST(CurrencyBeforeLoadTest, ExperienceNeedsTheRecordsAndSaysSo) {
  engine::World world;
  engine::LogCapture log(world.log());
  GameSetting::SetInstance(GameSetting{});
  EXPECT_FALSE(RecordUtil::AddExp(5));
  RecordUtil::SaveGain(ItemType::Exp);
  EXPECT_FALSE(world.prefs().HasKey("curExp"));
  // One line comes from AddExp and one from SaveGain. Stopping here on a mismatch keeps the index
  // below valid.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "RecordUtil: AddExp before the records were loaded; nothing done");
}

}  // namespace
