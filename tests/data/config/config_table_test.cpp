#include "data/config/config_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <type_traits>

#include "data/config/enemy_drop_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/shop_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/config/string_template.hpp"
#include "data/config/table_registry.hpp"
#include "engine/platform/temp_directory.hpp"
#include "tests/data/config/table_test_support.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> KeysOf(const std::vector<const StringTemplate*>& rows) {
  std::vector<std::string> keys;
  for (const StringTemplate* row : rows) keys.push_back(row->key);
  return keys;
}

// ---------------------------------------------------------------- splitting

TEST(TableTextTest, SplitsKeepEveryEmptyPiece) {
  EXPECT_THAT(SplitKeepEmpty("", "%-%"), ElementsAre(""));
  EXPECT_THAT(SplitKeepEmpty("a%-%", "%-%"), ElementsAre("a", ""));
  EXPECT_THAT(SplitKeepEmpty("%-%%-%b", "%-%"), ElementsAre("", "", "b"));
  EXPECT_THAT(SplitKeepEmpty("a%-%-%b", "%-%"), ElementsAre("a", "-%b"));
}

TEST(TableTextTest, PrefixMatchTakesTheKeyWithItsColon) {
  EXPECT_TRUE(KeyMatchesPrefix("10", "10:"));
  EXPECT_TRUE(KeyMatchesPrefix("10:3", "10:"));
  EXPECT_FALSE(KeyMatchesPrefix("100", "10:"));
  EXPECT_FALSE(KeyMatchesPrefix("1", "10:"));
  EXPECT_TRUE(KeyMatchesPrefix("anything", ""));
  EXPECT_EQ(JoinKeys(10, std::string("2")), "10:2");
  EXPECT_EQ(KeyPrefix(10, "x"), "10:x:");
}

// ---------------------------------------------------------------- rows and cells

using TableParseTest = TableTest;

TEST_F(TableParseTest, AnEmptyCellReadsAsTheDefault) {
  texts_["PlayerBaseTemplate"] = "hp%^%%^%7";
  const PlayerBaseTemplate* hp = PlayerBaseTemplate::Tem("hp");
  ASSERT_NE(hp, nullptr);
  EXPECT_EQ(hp->value_a, 0.0f);
  EXPECT_EQ(hp->value_b, 7.0f);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TableParseTest, CellsBeyondTheLastColumnAreIgnored) {
  texts_["PlayerBaseTemplate"] = "hp%^%1.5%^%2%^%left over";
  ASSERT_NE(PlayerBaseTemplate::Tem("hp"), nullptr);
  EXPECT_EQ(PlayerBaseTemplate::Tem("hp")->value_b, 2.0f);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TableParseTest, ATrailingRowSeparatorIsAnEmptyRowThatFails) {
  texts_["PlayerBaseTemplate"] = "hp%^%1%^%2%-%atk%^%3%^%4%-%";
  EXPECT_EQ(PlayerBaseTemplate::Dic().size(), 2u);
  EXPECT_THAT(Errors(), ElementsAre("PlayerBaseTemplate row 3 (key \"\"): 1 cells, needs 3; cell 1 (value_a) is "
                                    "missing; row skipped"));
}

TEST_F(TableParseTest, AShortRowIsLoggedWithItsTableRowAndCellAndSkipped) {
  texts_["PlayerBaseTemplate"] = "hp%^%1%^%2%-%atk%^%3%-%cri%^%5%^%6";
  EXPECT_THAT(Errors(), IsEmpty()) << "nothing is parsed before the first lookup";
  const auto& rows = PlayerBaseTemplate::Dic();
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.Find("atk"), nullptr);
  ASSERT_NE(rows.Find("cri"), nullptr) << "rows after the faulty one still load";
  EXPECT_EQ(rows.Find("cri")->value_b, 6.0f);
  EXPECT_THAT(Errors(), ElementsAre("PlayerBaseTemplate row 2 (key \"atk\"): 2 cells, needs 3; cell 2 (value_b) is "
                                    "missing; row skipped"));
}

TEST_F(TableParseTest, ARepeatedKeyKeepsTheFirstRowAndLogsTheSecond) {
  texts_["PlayerBaseTemplate"] = "hp%^%1%^%2%-%hp%^%3%^%4";
  ASSERT_EQ(PlayerBaseTemplate::Dic().size(), 1u);
  EXPECT_EQ(PlayerBaseTemplate::Tem("hp")->value_a, 1.0f);
  EXPECT_THAT(Errors(), ElementsAre("PlayerBaseTemplate row 2: cell 0 (key) \"hp\" repeats an earlier row's key; "
                                    "row skipped"));
}

TEST_F(TableParseTest, NothingIsTrimmedSoALineBreakStartsTheNextKey) {
  texts_["StringTemplate"] = "a%^% one %-%\nb%^%two\n";
  EXPECT_EQ(StringTemplate::Tem("a")->text, " one ");
  EXPECT_EQ(StringTemplate::Tem("b"), nullptr);
  ASSERT_NE(StringTemplate::Tem("\nb"), nullptr);
  EXPECT_EQ(StringTemplate::Tem("\nb")->text, "two\n");
}

TEST_F(TableParseTest, AnEmptyTextIsATableWithNoRows) {
  texts_["StringTemplate"] = "";
  EXPECT_TRUE(StringTemplate::Dic().empty());
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TableParseTest, CellsReadByTheirColumnsTypes) {
  texts_["SoundTemplate"] = "click%^%Audio/click%^% 0.25 %^%abc%^% TRUE ";
  const SoundTemplate* click = SoundTemplate::Tem("click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->ClipPath, "Audio/click");
  EXPECT_EQ(click->Delay, 0.25f);
  EXPECT_EQ(click->volume, 0.0f) << "a cell that does not read gets the default, silently";
  EXPECT_TRUE(click->IsLoop);
  EXPECT_THAT(Errors(), IsEmpty());
}

// ---------------------------------------------------------------- references

using TableReferenceTest = TableTest;

TEST_F(TableReferenceTest, AReferenceCellListsTheRowsItNames) {
  texts_["EnemyDropTemplate"] = JoinRows(
      {RowText<EnemyDropTemplate>("101", {{"gold", "5"}}), RowText<EnemyDropTemplate>("102", {{"gold", "9"}})});
  texts_["EnemyTemplate"] =
      JoinRows({RowText<EnemyTemplate>("wolf", {{"dropTem", ",101,,102"}}),
                RowText<EnemyTemplate>("ghost", {{"dropTem", "999"}}), RowText<EnemyTemplate>("slime")});

  const EnemyTemplate* wolf = EnemyTemplate::Tem("wolf");
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(EnemyDropTemplate::parseCount(), 1) << "the referenced table parsed during the referring table's parse";
  ASSERT_EQ(wolf->dropTemList.size(), 2u);
  EXPECT_EQ(wolf->dropTemList[0], EnemyDropTemplate::Tem("101"));
  EXPECT_EQ(wolf->dropTemList[1], EnemyDropTemplate::Tem("102"));
  EXPECT_EQ(wolf->dropTem, EnemyDropTemplate::Tem("101"));
  EXPECT_EQ(wolf->dropTem->gold, 5);
  EXPECT_EQ(EnemyDropTemplate::parseCount(), 1) << "and is not parsed again";

  const EnemyTemplate* ghost = EnemyTemplate::Tem("ghost");
  ASSERT_EQ(ghost->dropTemList.size(), 1u);
  EXPECT_EQ(ghost->dropTemList[0], nullptr) << "a missing key is an empty entry";
  EXPECT_EQ(ghost->dropTem, nullptr);

  const EnemyTemplate* slime = EnemyTemplate::Tem("slime");
  EXPECT_THAT(slime->dropTemList, IsEmpty());
  EXPECT_EQ(slime->dropTem, nullptr);
  EXPECT_EQ(slime->propTem, nullptr);
  EXPECT_THAT(Errors(), IsEmpty());
}

// ---------------------------------------------------------------- lookups

using TableLookupTest = TableTest;

TEST_F(TableLookupTest, TemJoinsItsKeysWithColonsAndMatchesExactly) {
  texts_["StringTemplate"] = "10%^%ten%-%10:2%^%ten two%-%100%^%hundred%-%2%^%two%-%10:2:5%^%deep%-%Hp%^%hp";
  EXPECT_EQ(StringTemplate::Tem(10, 2)->text, "ten two");
  EXPECT_EQ(StringTemplate::Tem("10")->text, "ten");
  EXPECT_EQ(StringTemplate::Tem(std::string("10"), "2", 5)->text, "deep");
  EXPECT_EQ(StringTemplate::Tem(10, 3), nullptr);
  EXPECT_EQ(StringTemplate::Tem("hp"), nullptr) << "case-sensitive";
  EXPECT_EQ(StringTemplate::Tem("10 "), nullptr);
}

TEST_F(TableLookupTest, LisMatchesWholeKeyPartsInTextOrder) {
  texts_["StringTemplate"] = "10:3%^%a%-%100%^%b%-%10%^%c%-%2%^%d%-%10:2:5%^%e%-%10:2%^%f";
  EXPECT_THAT(KeysOf(StringTemplate::Lis()), ElementsAre("10:3", "100", "10", "2", "10:2:5", "10:2"));
  EXPECT_THAT(KeysOf(StringTemplate::Lis(10)), ElementsAre("10:3", "10", "10:2:5", "10:2"));
  EXPECT_THAT(KeysOf(StringTemplate::Lis(10, 2)), ElementsAre("10:2:5", "10:2"));
  EXPECT_THAT(StringTemplate::Lis("nope"), IsEmpty());

  std::vector<const StringTemplate*> first = StringTemplate::Lis();
  first.clear();
  EXPECT_EQ(StringTemplate::Lis().size(), 6u) << "each call builds a new list";
}

TEST_F(TableLookupTest, DicEnumeratesInTextOrderAndNeverGrowsOnALookup) {
  texts_["StringTemplate"] = "b%^%1%-%a%^%2%-%c%^%3";
  static_assert(std::is_const_v<std::remove_reference_t<decltype(StringTemplate::Dic())>>);
  const TableDictionary<StringTemplate>& dic = StringTemplate::Dic();
  std::vector<std::string> keys;
  for (const StringTemplate& row : dic) keys.push_back(row.key);
  EXPECT_THAT(keys, ElementsAre("b", "a", "c"));

  EXPECT_EQ(dic["missing"], nullptr);
  EXPECT_FALSE(dic.Contains("missing"));
  EXPECT_EQ(dic.size(), 3u);
  EXPECT_EQ(dic["a"], StringTemplate::Tem("a"));
  EXPECT_EQ(&StringTemplate::Dic(), &dic) << "the same live collection each time";
}

// ---------------------------------------------------------------- loading

using ConfigManagerTest = TableTest;

std::vector<std::string> LoadOrder() {
  return {"ArmorTemplate",      "ArmsTemplate",        "DrawCoinTemplate",    "EnemyDropTemplate",
          "EnemyPropTemplate",  "EnemySkillTemplate",  "EnemyTemplate",       "FirstChargeTemplate",
          "HelmetTemplate",     "LevelInfoTemplate",   "MainStoryTemplate",   "MessageTemplate",
          "PlayerBaseTemplate", "PlayerSkillTemplate", "RandomEventTemplate", "ShakeParamTemplate",
          "ShopTemplate",       "SoundTemplate",       "StringTemplate",      "TreasureDropTemplate"};
}

TEST_F(ConfigManagerTest, TheFirstLookupLoadsAllTwentyTextsInOrderOnce) {
  EXPECT_THAT(requests_, IsEmpty());
  EXPECT_FALSE(ConfigManager::sInitialized());
  texts_["SoundTemplate"] = "click%^%Audio/click%^%0%^%1%^%False";
  ASSERT_NE(SoundTemplate::Tem("click"), nullptr);
  EXPECT_EQ(requests_, LoadOrder());
  EXPECT_TRUE(ConfigManager::sInitialized());

  for (const TableInfo& table : AllTables()) {
    table.keys();
    table.keys();
  }
  EXPECT_EQ(requests_.size(), 20u) << "no table text is read twice";
  for (const TableInfo& table : AllTables()) EXPECT_EQ(table.parseCount(), 1) << table.name;
}

TEST_F(ConfigManagerTest, ATableIsParsedOnlyWhenItIsLookedUp) {
  StringTemplate::Tem("x");
  EXPECT_EQ(StringTemplate::parseCount(), 1);
  EXPECT_EQ(ShopTemplate::parseCount(), 0);
  EXPECT_FALSE(ShopTemplate::sInitialized());
  EXPECT_EQ(ShopTemplate::sCSV(), "") << "its text is stored, waiting";
}

TEST_F(ConfigManagerTest, TheLanguageHookRunsOnceWithTheDeviceLanguage) {
  std::vector<std::string> calls;
  ConfigManager::onLanguageConvert() = [&](const std::string& language) {
    calls.push_back(language);
    return language;
  };
  StringTemplate::Dic();
  SoundTemplate::Dic();
  EXPECT_THAT(calls, ElementsAre(engine::Services::kTestLanguage));
}

TEST_F(ConfigManagerTest, AMissingTextIsLoggedAndLeavesItsTableEmpty) {
  missing_.insert("ShopTemplate");
  texts_["SoundTemplate"] = "click%^%Audio/click%^%0%^%1%^%False";
  EXPECT_TRUE(ShopTemplate::Dic().empty());
  EXPECT_NE(SoundTemplate::Tem("click"), nullptr) << "the tables after it in the order still load";
  EXPECT_THAT(Errors(), ElementsAre("ConfigManager: table text \"ShopTemplate\" is missing; the table stays empty"));
}

TEST_F(ConfigManagerTest, ResetStoresTheTextsAgainAndEveryTableParsesAfresh) {
  texts_["StringTemplate"] = "a%^%old";
  EXPECT_EQ(StringTemplate::Tem("a")->text, "old");
  texts_["StringTemplate"] = "a%^%new";
  EXPECT_EQ(StringTemplate::Tem("a")->text, "old") << "texts load once";
  ConfigManager::Reset();
  EXPECT_EQ(requests_.size(), 40u);
  EXPECT_EQ(StringTemplate::Tem("a")->text, "new");
  EXPECT_EQ(StringTemplate::parseCount(), 2);
}

TEST_F(ConfigManagerTest, EachWorldStartsWithUnloadedTables) {
  texts_["StringTemplate"] = "a%^%first world";
  EXPECT_EQ(StringTemplate::Tem("a")->text, "first world");
  {
    engine::World second;
    ConfigManager::SetTextSource([](std::string_view name) -> std::optional<std::string> {
      return name == "StringTemplate" ? std::optional<std::string>("a%^%second world") : std::string();
    });
    EXPECT_FALSE(ConfigManager::sInitialized());
    EXPECT_EQ(StringTemplate::Tem("a")->text, "second world");
  }
  EXPECT_EQ(StringTemplate::Tem("a")->text, "first world");
}

TEST(ConfigManagerResourcesTest, TextsComeFromTheResourceNamedAfterEachTable) {
  engine::TempDirectory dir;
  engine::Paths paths = engine::Paths::Under(dir.path());
  std::filesystem::create_directories(paths.resources());
  for (const TableInfo& table : AllTables()) std::ofstream(paths.resources() / (std::string(table.name) + ".txt"));
  std::ofstream(paths.resources() / "SoundTemplate.txt", std::ios::binary) << "bgm_home%^%Audio/home%^%0%^%0.8%^%True";

  engine::World world(engine::Services::ForTests(paths), std::make_unique<engine::ManualClock>());
  engine::LogCapture log(world.log());
  const SoundTemplate* home = SoundTemplate::Tem("bgm_home");
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ClipPath, "Audio/home");
  EXPECT_EQ(home->volume, 0.8f);
  EXPECT_TRUE(home->IsLoop);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

}  // namespace
