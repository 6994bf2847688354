// Every table's columns against the table definitions, and one row per table whose cells all
// differ, read back field by field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "data/config/armor_template.hpp"
#include "data/config/arms_template.hpp"
#include "data/config/draw_coin_template.hpp"
#include "data/config/enemy_drop_template.hpp"
#include "data/config/enemy_prop_template.hpp"
#include "data/config/enemy_skill_template.hpp"
#include "data/config/enemy_template.hpp"
#include "data/config/first_charge_template.hpp"
#include "data/config/helmet_template.hpp"
#include "data/config/level_info_template.hpp"
#include "data/config/main_story_template.hpp"
#include "data/config/message_template.hpp"
#include "data/config/player_base_template.hpp"
#include "data/config/player_skill_template.hpp"
#include "data/config/random_event_template.hpp"
#include "data/config/shake_param_template.hpp"
#include "data/config/shop_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/config/string_template.hpp"
#include "data/config/table_registry.hpp"
#include "data/config/treasure_drop_template.hpp"
#include "tests/data/config/table_test_support.hpp"

namespace {

using ::testing::IsEmpty;

// The tables as designed, in load order: "column:type", references as "column>Target".
constexpr const char* kEquipment =
    "weight:real icon:text model:text rare:int title:text desc:text price:int atk_a:real atk_b:real hp_a:real "
    "hp_b:real cri_a:real cri_b:real maxLevel:int upg_a:int upg_b:int DropPool:text";
// The order counts twice: tables are matched to AllTables() by position, and each text is compared
// as one string, so moving a column here or in the schema fails the test. A text split over
// several literals needs the space at the end of each piece, because adjacent literals join with
// nothing between them and "upg_b:int" would otherwise run into the next name.
const std::vector<std::pair<std::string, std::string>> kDesigned = {
    {"ArmorTemplate", kEquipment},
    {"ArmsTemplate", kEquipment},
    {"DrawCoinTemplate", "weight:int rare:int num:int icon:text"},
    {"EnemyDropTemplate", "exp_a:int exp_b:int gold:int diamonds:int helmet:real armor:real arms:real keys:real"},
    {"EnemyPropTemplate", "atk_a:real atk_b:real cri_a:real cri_b:real hp_a:real hp_b:real Name:text"},
    {"EnemySkillTemplate", "animTrigger:text atk:int type:int shakeType>ShakeParamTemplate shock:text charge:real"},
    {"EnemyTemplate",
     "level:int model:text icon:text name:text desc:text skillA:text skillB:text skillC:text atkInterval:text "
     "beHits:text Hplevels:text idleType:int dropTem>EnemyDropTemplate beHitSound:text beHitEff1:text "
     "beHitEff2:text propTem>EnemyPropTemplate cameraPos:int bgmId:text"},
    {"FirstChargeTemplate", "type:int param:text describe:text"},
    {"HelmetTemplate", kEquipment},
    {"LevelInfoTemplate",
     "level:int DropPool:text dropTime:text dropType:text dropId:text maxTime:real maxTreasure:real maxEnemy:real "
     "bgmId:text floor:text eventRange:int"},
    {"MainStoryTemplate", "title:text desc:text"},
    {"MessageTemplate", "text>StringTemplate"},
    {"PlayerBaseTemplate", "value_a:real value_b:real"},
    {"PlayerSkillTemplate",
     "icon:text animTrigger:text rare:int name:text desc:text atk_a:int atk_b:int unlockType:int price:int "
     "type:int shakeTem>ShakeParamTemplate duration:real slot:int shock:text forbidden:text lvUpCost_a:int "
     "lvUpCost_b:int maxLevel:int"},
    {"RandomEventTemplate",
     "title:text desc:text chooseA:text resultA:text typeA:int paramA_a:real paramA_b:real chooseB:text "
     "resultB:text typeB:int paramB_a:real paramB_b:real goodAnswer:text badAnswerA:text badAnswerB:text"},
    {"ShakeParamTemplate", "time:real strength:real vibrato:int"},
    {"ShopTemplate", "type:int number:int buy_type:int cost_number:real ico_Name:text describe:text ShopID:text"},
    {"SoundTemplate", "ClipPath:text Delay:real volume:real IsLoop:bool"},
    {"StringTemplate", "text:text"},
    {"TreasureDropTemplate", "gold:text diamonds:int helmet:real armor:real arms:real HP_S:real HP_L:real notes:text"},
};

// Writes a table's columns in the notation of kDesigned, one space between columns and none at
// either end, so that the two can be compared as plain strings. A column type without a case here
// would leave just its name in the text.
std::string Describe(const TableInfo& table) {
  std::string out;
  for (const ColumnInfo& column : table.columns) {
    if (!out.empty()) out += ' ';
    out += std::string(column.name);
    switch (column.type) {
      case CellType::Text:
        out += ":text";
        break;
      case CellType::Integer:
        out += ":int";
        break;
      case CellType::Real:
        out += ":real";
        break;
      case CellType::Boolean:
        out += ":bool";
        break;
      // A reference shows its target table in place of a type, as in
      // "shakeType>ShakeParamTemplate", so pointing a column at the wrong table fails as well.
      case CellType::Reference:
        out += ">" + std::string(column.target);
        break;
    }
  }
  return out;
}

TEST(TableColumnsTest, EveryTableHasItsDesignedColumnsInOrder) {
  // This has to stop the test on a mismatch, since the loop uses positions of kDesigned to index
  // AllTables().
  ASSERT_EQ(AllTables().size(), kDesigned.size());
  for (std::size_t i = 0; i < kDesigned.size(); ++i) {
    EXPECT_EQ(AllTables()[i].name, kDesigned[i].first);
    EXPECT_EQ(Describe(AllTables()[i]), kDesigned[i].second) << kDesigned[i].first;
  }
}

// The fields of a row follow the order of its columns, one distinct field per column.
template <class Row>
void ExpectFieldsInColumnOrder() {
  // No text is parsed into this row; it just supplies addresses to compare.
  Row row;
  // Starting from the key means that the first column must lie behind it in memory.
  const char* previous = reinterpret_cast<const char*>(&row.key);
  for (const auto& column : TableSchema<Row>::kColumns) {
    const char* at = static_cast<const char*>(column.address(row));
    // The comparison is strict, so two columns bound to one field fail just as two swapped ones
    // do. Swapped fields of the same type, such as atk_a and atk_b, would still compile and parse,
    // which is why addresses are compared.
    EXPECT_GT(at, previous) << TableSchema<Row>::kName << "." << column.info.name;
    // Together with the lower bound this keeps the address inside the row object itself.
    EXPECT_LT(at, reinterpret_cast<const char*>(&row) + sizeof(Row));
    previous = at;
  }
}

TEST(TableColumnsTest, EachColumnLandsInItsOwnFieldInDeclarationOrder) {
  // The tuple serves to carry the row types: the lambda ignores the values and runs the check once
  // for each type through decltype. The list is written by hand, so a new table has to be added
  // here too.
  std::apply(
      [](auto... rows) { (ExpectFieldsInColumnOrder<decltype(rows)>(), ...); },
      std::tuple<ArmorTemplate, ArmsTemplate, DrawCoinTemplate, EnemyDropTemplate, EnemyPropTemplate,
                 EnemySkillTemplate, EnemyTemplate, FirstChargeTemplate, HelmetTemplate, LevelInfoTemplate,
                 MainStoryTemplate, MessageTemplate, PlayerBaseTemplate, PlayerSkillTemplate, RandomEventTemplate,
                 ShakeParamTemplate, ShopTemplate, SoundTemplate, StringTemplate, TreasureDropTemplate>{});
}

// Cell text and expected value of column `c` in the row of the given variant (0 or 1).
std::pair<std::string, CellValue> DistinctCell(const ColumnInfo& column, std::size_t c, int variant) {
  // Counting from 1 gives the first column "t1 文本", 11 or 1.25 in variant 0, depending on its
  // type. The non-ASCII part of a text cell has to come back unchanged.
  const int n = static_cast<int>(c) + 1;
  switch (column.type) {
    case CellType::Text: {
      std::string text = (variant ? "u" : "t") + std::to_string(n) + " 文本";
      return {text, text};
    }
    case CellType::Integer:
      // The first column gives 11 and -89, so the second row also covers the minus sign.
      return {std::to_string(-100 * variant + 10 + n), -100 * variant + 10 + n};
    case CellType::Real: {
      // Quarters are exact in binary and short in decimal, so the printed text reads back as the
      // very same float and can be compared with ==. The third column gives 3.25 in one row and
      // 3.75 in the other.
      float value = static_cast<float>(n) + 0.25f + static_cast<float>(variant) * 0.5f;
      std::ostringstream text;
      text << value;
      return {text.str(), value};
    }
    case CellType::Boolean:
      // Two values can't tell many columns apart; they just differ between the two rows.
      return {variant ? "False" : "True", variant == 0};
    case CellType::Reference:
      if (variant) return {"k2", ReferenceValue{"k2", {"k2"}}};
      // The list form with its edge cases: empty pieces leave no entry, while "gone", a key
      // without a row, keeps its place as nullopt. The keys k1 and k2 resolve in whatever table
      // the column targets, because the test gives these two rows to every table.
      return {",k2,,k1,gone", ReferenceValue{"k2", {"k2", "k1", std::nullopt}}};
  }
  return {};
}

using TableRowTest = TableTest;

// The first loop writes the texts of all tables before the second reads any row, because a
// reference cell needs the rows of another table. Expected values are not stored; DistinctCell is
// called again with the same arguments.
TEST_F(TableRowTest, EveryCellOfARowLandsInItsField) {
  for (const TableInfo& table : AllTables()) {
    std::string text;
    for (int variant = 0; variant < 2; ++variant) {
      if (variant) text += kRowSeparator;
      // The key comes first and each cell brings its own separator, so row k1 of
      // ShakeParamTemplate reads "k1%^%1.25%^%2.25%^%13".
      text += variant ? "k2" : "k1";
      for (std::size_t c = 0; c < table.columns.size(); ++c)
        text += std::string(kCellSeparator) + DistinctCell(table.columns[c], c, variant).first;
    }
    texts_[std::string(table.name)] = text;
  }

  for (const TableInfo& table : AllTables()) {
    for (int variant = 0; variant < 2; ++variant) {
      std::optional<std::vector<CellValue>> values = table.rowValues(variant ? "k2" : "k1");
      ASSERT_TRUE(values.has_value()) << table.name;
      // The sizes must agree before the loop below indexes the values by column.
      ASSERT_EQ(values->size(), table.columns.size());
      for (std::size_t c = 0; c < table.columns.size(); ++c)
        EXPECT_EQ((*values)[c], DistinctCell(table.columns[c], c, variant).second)
            << table.name << "." << table.columns[c].name << " of row " << (variant ? "k2" : "k1");
    }
  }
  // The reference cells above include the unknown key "gone", so this also requires that such a
  // key logs no error.
  EXPECT_THAT(Errors(), IsEmpty());
}

// The fields by their own names, for a few tables where a mix-up would hurt most.
TEST_F(TableRowTest, NamedFieldsReadTheirCells) {
  // The _a and _b cells of each pair differ (1.5 and 10, 2 and 50, 0.5 and 3, 30 and 200), so a
  // swapped pair shows up.
  texts_["ArmsTemplate"] =
      "1001%^%2.5%^%sword%^%Sword01%^%1%^%铁剑%^%desc%^%100%^%1.5%^%10%^%2%^%50%^%0.5%^%3%^%"
      "20%^%30%^%200%^%pool1";
  // The skill row below names s1 as its shake, so this table needs that row.
  texts_["ShakeParamTemplate"] = "s1%^%0.2%^%0.5%^%10";
  // The two empty cells after slot 0 are shock and forbidden; they must still be there, or
  // lvUpCost_a and the columns behind it would shift.
  texts_["PlayerSkillTemplate"] =
      "301%^%icon%^%Attack1%^%2%^%斩%^%desc%^%3%^%12%^%1%^%80%^%1%^%s1%^%0.8%^%0%^%%^%%^%"
      "40%^%60%^%10";
  const ArmsTemplate* sword = ArmsTemplate::Tem("1001");
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->weight, 2.5f);
  EXPECT_EQ(sword->model, "Sword01");
  EXPECT_EQ(sword->title, "铁剑");
  EXPECT_EQ(sword->price, 100);
  EXPECT_EQ(sword->atk_a, 1.5f);
  EXPECT_EQ(sword->atk_b, 10.0f);
  EXPECT_EQ(sword->hp_b, 50.0f);
  EXPECT_EQ(sword->cri_b, 3.0f);
  EXPECT_EQ(sword->maxLevel, 20);
  EXPECT_EQ(sword->upg_a, 30);
  EXPECT_EQ(sword->upg_b, 200);
  EXPECT_EQ(sword->DropPool, "pool1");

  const PlayerSkillTemplate* skill = PlayerSkillTemplate::Tem("301");
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->animTrigger, "Attack1");
  EXPECT_EQ(skill->atk_a, 3);
  EXPECT_EQ(skill->atk_b, 12);
  EXPECT_EQ(skill->unlockType, 1);
  EXPECT_EQ(skill->price, 80);
  EXPECT_EQ(skill->type, 1);
  // Compares pointers: the reference leads to the same row object that a lookup by key returns,
  // not to a copy.
  EXPECT_EQ(skill->shakeTem, ShakeParamTemplate::Tem("s1"));
  EXPECT_EQ(skill->shakeTem->vibrato, 10);
  EXPECT_EQ(skill->duration, 0.8f);
  EXPECT_EQ(skill->lvUpCost_a, 40);
  EXPECT_EQ(skill->lvUpCost_b, 60);
  EXPECT_EQ(skill->maxLevel, 10);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(TableRowTest, AnEquipmentRowNeedsAllSeventeenColumns) {
  std::string full = "full", shortRow = "short";
  // Each separator opens one more cell, so 17 of them make a key with 17 empty cells and 16 make a
  // row that lacks its last column. Empty cells are accepted, even in number columns.
  for (int i = 0; i < 17; ++i) full += kCellSeparator;
  for (int i = 0; i < 16; ++i) shortRow += kCellSeparator;
  texts_["ArmsTemplate"] = full + std::string(kRowSeparator) + shortRow;
  EXPECT_NE(ArmsTemplate::Tem("full"), nullptr);
  EXPECT_EQ(ArmsTemplate::Tem("short"), nullptr);
  // The short row costs one error line and the full row none, and the good row stays usable beside
  // the bad one.
  EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
