/*
 * Compiles in-memory TSV tables and checks either the runtime texts that come out or the messages
 * that refuse them. Sources supplies a valid, empty file for the whole set of tables, so a test
 * adds rows just where it needs them and errors can be traced to those rows. In a runtime text,
 * %^% separates cells and %-% separates rows. A refusal anywhere leaves the result without texts.
 * References between tables are checked too, and icon names when a list of atlas sprites is passed
 * in.
 */
#include "content/tools/table_compiler.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "data/config/enemy_template.hpp"
#include "data/config/sound_template.hpp"
#include "data/config/string_template.hpp"
#include "tests/data/config/table_test_support.hpp"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Every table as a header-only TSV, with the given tables' rows (after their header line).
std::vector<TableSource> Sources(const std::map<std::string, std::string>& rows = {}) {
  std::vector<TableSource> sources;
  for (const TableInfo& table : AllTables()) {
    std::string name(table.name);
    std::string text = "# " + name + "\n" + TsvHeaderLine(table) + "\n";
    if (auto it = rows.find(name); it != rows.end()) text += it->second;
    sources.push_back(TableSource{name, name + ".tsv", text});
  }
  return sources;
}

// Returns a reference into the vector, which is valid until the vector grows or loses elements. An
// unknown name throws, so a misspelled table cannot make a test pass without changing anything.
TableSource& SourceOf(std::vector<TableSource>& sources, std::string_view table) {
  for (TableSource& source : sources)
    if (source.table == table) return source;
  throw std::logic_error("no such table");
}

TEST(TableCompilerTest, TablesWithNoRowsCompileToEmptyTexts) {
  TableCompileResult result = CompileTables(Sources());
  EXPECT_THAT(result.errors, IsEmpty());
  ASSERT_EQ(result.texts.size(), 20u);
  // Texts come out as name and text pairs in the order of AllTables. The comment and header lines
  // leave no trace in them.
  for (std::size_t i = 0; i < result.texts.size(); ++i) {
    EXPECT_EQ(result.texts[i].first, AllTables()[i].name) << "load order";
    EXPECT_EQ(result.texts[i].second, "");
  }
}

TEST(TableCompilerTest, RowsBecomeTheRuntimeTextAndLoadBack) {
  // The enemy row refers to the skill, drop and sound rows by key, so they must be present or the
  // compile would be refused. A key may appear twice within one list, as in "bite,bite". The
  // string rows cover a blank line, a comment line, the three escapes and spaces at the ends of a
  // cell; the sound rows end in CRLF.
  TableCompileResult result = CompileTables(Sources({
      {"StringTemplate", "greet\t你好\\n世界\n\n# a comment between rows\nbye\t tab\\there \\\\ \n"},
      {"SoundTemplate", "click\tAudio/click\t0\t0.5\tFalse\r\nbgm\tAudio/bgm\t0.25\t1\tTrue\r\n"},
      {"EnemySkillTemplate", "bite\tAttack1\t5\t1\t\t\t0\n"},
      {"EnemyDropTemplate", "d1\t1\t2\t3\t4\t5\t6\t7\t8\n"},
      {"EnemyTemplate", "wolf\t1\tWolf\t\t狼\t\tbite\t\tbite,bite\t3,2.5\t4,3\t70\t1\td1\tWolf\t\t\t\t0\tbgm\n"},
  }));
  ASSERT_THAT(result.errors, IsEmpty());
  // Two strings, two sounds, one skill, one drop and one enemy; the blank line and the comment are
  // not counted.
  EXPECT_EQ(result.rowCount, 7u);
  std::map<std::string, std::string> texts(result.texts.begin(), result.texts.end());
  // Escapes are decoded at compile time, so a cell can hold a real newline or tab without ending a
  // row or cell. The spaces around the second text survive.
  EXPECT_EQ(texts["StringTemplate"], "greet%^%你好\n世界%-%bye%^% tab\there \\ ");
  EXPECT_EQ(texts["SoundTemplate"], "click%^%Audio/click%^%0%^%0.5%^%False%-%bgm%^%Audio/bgm%^%0.25%^%1%^%True");

  engine::World world;
  // The lambda holds a reference to the map, which must therefore outlive the lookups below. A
  // name without an entry yields an empty text.
  ConfigManager::SetTextSource(
      [&](std::string_view name) -> std::optional<std::string> { return texts[std::string(name)]; });
  EXPECT_EQ(StringTemplate::Tem("greet")->text, "你好\n世界");
  EXPECT_EQ(StringTemplate::Tem("bye")->text, " tab\there \\ ");
  EXPECT_TRUE(SoundTemplate::Tem("bgm")->IsLoop);
  EXPECT_EQ(SoundTemplate::Tem("bgm")->Delay, 0.25f);
  const EnemyTemplate* wolf = EnemyTemplate::Tem("wolf");
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->name, "狼");
  // The drop key has been resolved to its row: d1 holds 3 in the gold column.
  EXPECT_EQ(wolf->dropTem->gold, 3);
  // List cells are checked entry by entry when compiled, but stay plain text in the loaded record.
  EXPECT_EQ(wolf->atkInterval, "3,2.5");
}

struct BrokenCase {
  const char* table;
  const char* rows;  // after the header line, which is line 2
  // Matched as a part of the error in the first test that uses this type, and as the whole error
  // in the icon test.
  const char* message;
};

// Lines, columns, list entries and bytes in the messages count from 1: in "3,x" the bad piece is
// entry 2, and in "a", tab, 0xFF the bad byte is the third. A repeated key is reported at its
// second place and names the first. Faults of the row as a whole, such as its cell count, invalid
// UTF-8 or a stray carriage return, name no column.
TEST(TableCompilerTest, BrokenCellsAreRefusedWithFileLineAndColumn) {
  // Numbers are strict: a decimal comma, a space, a leading plus or an empty cell is refused. 1e39
  // exceeds the float range itself, while 3e9 fits a float but not the integer a weight is rounded
  // up to. Separators may not arise by accident either: "path%^" followed by %^% gives path%^%^%,
  // where the first match starts two characters early, so the cell would end at "path" and the
  // next begin with "^%". The bytes C0 AF are an overlong form of a slash and count as invalid
  // UTF-8.
  const BrokenCase cases[] = {
      {"StringTemplate", "a\tx\na\ty\n", "StringTemplate.tsv:4: column 1 \"key\": the key \"a\" repeats line 3"},
      {"StringTemplate", "\tx\n", "StringTemplate.tsv:3: column 1 \"key\": the key is empty"},
      {"StringTemplate", " a\tx\n", "StringTemplate.tsv:3: column 1 \"key\": the key \" a\" has white space at an end"},
      {"PlayerBaseTemplate", "hp\t1\n", "PlayerBaseTemplate.tsv:3: the row has 2 cells, the header has 3"},
      {"PlayerBaseTemplate", "hp\t1\t2\t3\n", "PlayerBaseTemplate.tsv:3: the row has 4 cells, the header has 3"},
      {"PlayerBaseTemplate", "hp\t1,5\t2\n",
       "PlayerBaseTemplate.tsv:3: column 2 \"value_a\": \"1,5\" is not a real number (write digits with \".\" as the "
       "decimal point, like 2.5 or -0.25)"},
      {"PlayerBaseTemplate", "hp\t1\t 2\n",
       "PlayerBaseTemplate.tsv:3: column 3 \"value_b\": \" 2\" is not a real number"},
      {"PlayerBaseTemplate", "hp\t\t2\n", "PlayerBaseTemplate.tsv:3: column 2 \"value_a\": \"\" is not a real number"},
      {"ShakeParamTemplate", "s\t0.2\t1\t3.5\n",
       "ShakeParamTemplate.tsv:3: column 4 \"vibrato\": \"3.5\" is not an integer (write digits with an optional "
       "leading \"-\", like 12 or -3)"},
      {"ShakeParamTemplate", "s\t0.2\t1\t+3\n",
       "ShakeParamTemplate.tsv:3: column 4 \"vibrato\": \"+3\" is not an integer"},
      {"ShakeParamTemplate", "s\t0.2\t1\t99999999999\n",
       "ShakeParamTemplate.tsv:3: column 4 \"vibrato\": \"99999999999\" is outside the 32-bit integer range"},
      {"ShakeParamTemplate", "s\t1e39\t1\t3\n",
       "ShakeParamTemplate.tsv:3: column 2 \"time\": \"1e39\" is outside the range of a 32-bit real"},
      {"SoundTemplate", "click\tAudio/click\t0\t1\ttrue\n",
       "SoundTemplate.tsv:3: column 5 \"IsLoop\": \"true\" is not a boolean (write True or False)"},
      {"DrawCoinTemplate", "c1\t-1\t0\t100\tcoin\n",
       "DrawCoinTemplate.tsv:3: column 2 \"weight\": \"-1\" is negative; weights and level-formula costs are 0 or "
       "more"},
      {"ArmsTemplate", "1001\t1\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t-5\t0\tp\n",
       "ArmsTemplate.tsv:3: column 16 \"upg_a\": \"-5\" is negative"},
      {"ArmsTemplate", "1001\t-0.5\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n",
       "ArmsTemplate.tsv:3: column 2 \"weight\": \"-0.5\" is negative"},
      {"ArmsTemplate", "1001\t3e9\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n",
       "ArmsTemplate.tsv:3: column 2 \"weight\": \"3e9\" is too large for a weight: rounded up it must be at most "
       "2147483647"},
      {"HelmetTemplate", "1001\t1e38\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n",
       "HelmetTemplate.tsv:3: column 2 \"weight\": \"1e38\" is too large for a weight"},
      {"PlayerSkillTemplate", "301\ti\tA\t0\tn\td\t1\t1\t1\t0\t1\t\t1\t0\t\t\t10\t-1\t5\n",
       "PlayerSkillTemplate.tsv:3: column 18 \"lvUpCost_b\": \"-1\" is negative"},
      {"EnemySkillTemplate", "bite\tA\t5\t1\tshake9\t\t0\n",
       "EnemySkillTemplate.tsv:3: column 5 \"shakeType\": \"shake9\" is not a key of ShakeParamTemplate"},
      {"EnemySkillTemplate", "bite\tA\t5\t1\t,\t\t0\n",
       "EnemySkillTemplate.tsv:3: column 5 \"shakeType\": \",\" has an empty key"},
      {"MessageTemplate", "m1\thello\n",
       "MessageTemplate.tsv:3: column 2 \"text\": \"hello\" is not a key of StringTemplate"},
      {"EnemyTemplate", "wolf\t1\tW\t\tn\t\tbite\t\t\t3\t4\t70\t1\t\t\t\t\t\t0\t\n",
       "EnemyTemplate.tsv:3: column 7 \"skillA\": \"bite\" is not a key of EnemySkillTemplate"},
      {"EnemyTemplate", "wolf\t1\tW\t\tn\t\t\t\t\t3,x\t4\t70\t1\t\t\t\t\t\t0\t\n",
       "EnemyTemplate.tsv:3: column 10 \"atkInterval\": entry 2 of \"3,x\": \"x\" is not a real number"},
      {"EnemyTemplate", "wolf\t1\tW\t\tn\t\t\t\t\t3\t\t70\t1\t\t\t\t\t\t0\t\n",
       "EnemyTemplate.tsv:3: column 11 \"beHits\": \"\" needs at least 1 entry separated by \",\", has 0"},
      {"EnemyTemplate", "wolf\t1\tW\t\tn\t\t\t\t\t3\t4\t70\t1\t\t\t\t\t\t0\tbgm\n",
       "EnemyTemplate.tsv:3: column 20 \"bgmId\": \"bgm\" is not a key of SoundTemplate"},
      {"LevelInfoTemplate", "1\t1\tp1\t30,60\t1,2,3\t1,2,3\t60\t3\t5\t\tF1\t10\n",
       "LevelInfoTemplate.tsv:3: column 4 \"dropTime\": \"30,60\" needs exactly 3 entries separated by \",\", has 2"},
      {"LevelInfoTemplate", "1\t1\tp1\t30,60,90\t1,2,3\t1,2,3\t60\t3\t5\ta,b\tF1\t10\n",
       "LevelInfoTemplate.tsv:3: column 10 \"bgmId\": \"a,b\" needs at most 1 entry, has 2"},
      {"TreasureDropTemplate", "t1\t10-20\t0\t0\t0\t0\t0\t0\t\n",
       "TreasureDropTemplate.tsv:3: column 2 \"gold\": \"10-20\" needs exactly 2 entries separated by \"~\", has 1"},
      {"TreasureDropTemplate", "t1\t10~x\t0\t0\t0\t0\t0\t0\t\n",
       "TreasureDropTemplate.tsv:3: column 2 \"gold\": entry 2 of \"10~x\": \"x\" is not an integer"},
      {"StringTemplate", "a\tx%^%y\n",
       "StringTemplate.tsv:3: column 2 \"text\": the cell holds \"%^%\", which the game reads as a cell separator"},
      {"StringTemplate", "a%-%b\tx\n",
       "StringTemplate.tsv:3: column 1 \"key\": the cell holds \"%-%\", which the game reads as a row separator"},
      {"SoundTemplate", "k\tpath%^\t0\t1\tTrue\n",
       "SoundTemplate.tsv:3: column 2 \"ClipPath\": a \"%\" at the edge of this cell or the next merges with the "
       "separator between them"},
      {"StringTemplate", "a\tx%-\nb\ty\n", "StringTemplate.tsv:3: column 2 \"text\": a \"%\" at the edge"},
      {"StringTemplate", "a\tline\\q\n",
       "StringTemplate.tsv:3: column 2 \"text\": unknown escape \"\\q\" (the escapes are \\n, \\t and \\\\)"},
      {"StringTemplate", "a\tend\\\n", "StringTemplate.tsv:3: column 2 \"text\": a lone \"\\\" at the end"},
      {"StringTemplate", "a\t\xff\xfe\n", "StringTemplate.tsv:3: invalid UTF-8 at byte 3 of the line"},
      {"StringTemplate", "a\t\xc0\xaf\n", "StringTemplate.tsv:3: invalid UTF-8 at byte 3 of the line"},
      {"StringTemplate", "a\tx\ry\n", "StringTemplate.tsv:3: a carriage return inside the line at byte 4"},
  };
  for (const BrokenCase& c : cases) {
    // The rows are the sole change to an otherwise valid set, so what is reported comes from them.
    TableCompileResult result = CompileTables(Sources({{c.table, c.rows}}));
    EXPECT_FALSE(result.ok()) << c.message;
    EXPECT_TRUE(result.texts.empty()) << "nothing compiles when anything is refused";
    EXPECT_THAT(result.errors, Contains(HasSubstr(c.message))) << ::testing::PrintToString(result.errors);
    // One fault gives one message. A row with too few cells, for instance, must not also be blamed
    // for the cells it lacks.
    EXPECT_EQ(result.errors.size(), 1u) << ::testing::PrintToString(result.errors);
  }
}

// The weight of ArmsTemplate is read as a 32-bit float, and just below 2^31 such floats lie 128
// apart, which makes 2147483648 - 128 = 2147483520 the last one that fits. The weight of
// DrawCoinTemplate takes 2147483647 as written.
TEST(TableCompilerTest, AWeightUpToTheLargestShareIsTaken) {
  // 2147483520 is the largest float below 2^31; 2147483647 is read as 2^31 and refused.
  TableCompileResult largest = CompileTables(Sources({
      {"ArmsTemplate", "1001\t2147483520\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n"},
      {"DrawCoinTemplate", "1\t2147483647\t0\t100\tcoin\n"},
  }));
  EXPECT_THAT(largest.errors, IsEmpty());
  TableCompileResult past = CompileTables(Sources({
      {"ArmsTemplate", "1001\t2147483647\ti\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n"},
  }));
  EXPECT_THAT(past.errors, ElementsAre(HasSubstr("is too large for a weight")));
}

TEST(TableCompilerTest, EveryIconMustBeASpriteOfItsColumnsAtlas) {
  // Atlas names are case-sensitive: "UI/Game" and "UI/game" are two atlases, the first used for
  // coin icons and the second for shop icons.
  const AtlasSprites atlases = {
      {"UI/Equip", {"arms_01"}}, {"UI/Game", {"coin_small"}}, {"UI/Skill", {"skill_1"}}, {"UI/game", {"shop_gold"}}};
  // Rows whose icons exist in the atlas of their column. The broken cases below start from a copy
  // of them.
  const std::map<std::string, std::string> good = {
      {"ArmsTemplate", "1001\t1\tarms_01\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n"},
      {"DrawCoinTemplate", "1\t60\t0\t30\tcoin_small\n"},
      {"PlayerSkillTemplate", "301\tskill_1\tA\t0\tn\td\t1\t1\t1\t0\t1\t\t1\t0\t\t\t10\t1\t5\n"},
      {"ShopTemplate", "1\t2\t500\t2\t20\tshop_gold\t\t\n"},
  };
  // The middle argument is the directory put before the names of missing files; it does not matter
  // here because no table is missing.
  EXPECT_THAT(CompileTables(Sources(good), {}, &atlases).errors, IsEmpty());

  // A sprite must be in the atlas of its own column: coin_small exists, but in UI/Game, so a
  // helmet cannot use it. Letter case counts, and an empty icon is refused like an unknown one.
  const BrokenCase cases[] = {
      {"ArmsTemplate", "1001\t1\tarms_02\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n",
       "ArmsTemplate.tsv:3: column 3 \"icon\": \"arms_02\" is not a sprite of the atlas \"UI/Equip\""},
      {"HelmetTemplate", "1001\t1\tcoin_small\tm\t0\tt\td\t0\t1\t1\t1\t1\t1\t1\t10\t5\t0\tp\n",
       "HelmetTemplate.tsv:3: column 3 \"icon\": \"coin_small\" is not a sprite of the atlas \"UI/Equip\""},
      {"DrawCoinTemplate", "1\t60\t0\t30\tCoin_Small\n",
       "DrawCoinTemplate.tsv:3: column 5 \"icon\": \"Coin_Small\" is not a sprite of the atlas \"UI/Game\""},
      {"PlayerSkillTemplate", "301\t\tA\t0\tn\td\t1\t1\t1\t0\t1\t\t1\t0\t\t\t10\t1\t5\n",
       "PlayerSkillTemplate.tsv:3: column 2 \"icon\": \"\" is not a sprite of the atlas \"UI/Skill\""},
      {"ShopTemplate", "1\t2\t500\t2\t20\tshop_diamond\t\t\n",
       "ShopTemplate.tsv:3: column 6 \"ico_Name\": \"shop_diamond\" is not a sprite of the atlas \"UI/game\""},
  };
  for (const BrokenCase& c : cases) {
    // Replaces the rows of one table, or adds them in the case of HelmetTemplate, and leaves the
    // other icons valid, so exactly one error is expected.
    std::map<std::string, std::string> rows = good;
    rows[c.table] = c.rows;
    TableCompileResult result = CompileTables(Sources(rows), {}, &atlases);
    EXPECT_THAT(result.errors, ElementsAre(c.message)) << c.table;
    EXPECT_TRUE(result.texts.empty());
  }
  EXPECT_THAT(CompileTables(Sources({{"ShopTemplate", "1\t2\t500\t2\t20\tnone\t\t\n"}})).errors, IsEmpty())
      << "without the atlases icons are not checked";
}

TEST(TableCompilerTest, HeadersMustNameTheColumnsExactly) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"key\tvalue_a\tvalueB\n",
       "PlayerBaseTemplate.tsv:1: header column 3 is \"valueB\", expected \"value_b\" "
       "(the header is: key, value_a, value_b)"},
      {"id\tvalue_a\tvalue_b\n", "PlayerBaseTemplate.tsv:1: header column 1 is \"id\", expected \"key\""},
      {"# only a comment\n\nkey\tvalue_a\n", "PlayerBaseTemplate.tsv:3: the header has 2 columns, the table has 3"},
      {"key\tvalue_a\tvalue_b\textra\n", "PlayerBaseTemplate.tsv:1: the header has 4 columns, the table has 3"},
      {"# nothing but comments\n",
       "PlayerBaseTemplate.tsv: no header row (expected the header: key, value_a, value_b)"},
      {"", "PlayerBaseTemplate.tsv: no header row"},
  };
  for (const auto& c : cases) {
    std::vector<TableSource> sources = Sources();
    SourceOf(sources, "PlayerBaseTemplate").text = c.text;
    TableCompileResult result = CompileTables(sources);
    EXPECT_THAT(result.errors, ElementsAre(HasSubstr(c.message))) << c.text;
  }
}

TEST(TableCompilerTest, TheFileLayerIsForgivingWhereEditorsDiffer) {
  std::vector<TableSource> sources = Sources();
  // The byte-order mark has to be removed before lines are examined, or the first one would not
  // start with # and would be taken for the header. Blank lines, lines of spaces and CRLF endings
  // are accepted between header and rows, and a comment may close the file.
  SourceOf(sources, "PlayerBaseTemplate").text =
      "\xEF\xBB\xBF# with a byte-order mark\r\nkey\tvalue_a\tvalue_b\r\n"
      "\r\n   \nhp\t1\t2\r\n# done\n";
  TableCompileResult result = CompileTables(sources);
  ASSERT_THAT(result.errors, IsEmpty());
  // Index 12 is the place of this table in the order of AllTables, counted from 0; the other
  // tables are still present with empty texts.
  EXPECT_EQ(result.texts[12].first, "PlayerBaseTemplate");
  EXPECT_EQ(result.texts[12].second, "hp%^%1%^%2");
}

TEST(TableCompilerTest, EveryTableMustBeThereOnceAndNothingElse) {
  std::vector<TableSource> sources = Sources();
  // Erasing by position relies on Sources following the order of AllTables.
  sources.erase(sources.begin() + 16);  // ShopTemplate
  sources.push_back(TableSource{"FooTemplate", "tables/FooTemplate.tsv", "key\n"});
  // A second copy of the first table, ArmorTemplate, whose original is still in the list.
  sources.push_back(Sources()[0]);
  TableCompileResult result = CompileTables(sources, "tables");
  // Problems with the given sources come first, in the order of the sources, and missing tables
  // last. The first two messages use the file name stored in the source. A missing table has no
  // source, so its path is built from the directory argument and the table name.
  EXPECT_THAT(result.errors,
              ElementsAre("tables/FooTemplate.tsv: FooTemplate is not a table of the game",
                          "ArmorTemplate.tsv: a second source of ArmorTemplate",
                          "tables/ShopTemplate.tsv is missing (every table needs its file, a header row at least)"));
}

TEST(TableCompilerTest, AllFaultsAreReportedInOneRun) {
  // Two bad rows in one table and one in another: a refused row stops neither the rest of its
  // table nor the tables after it.
  TableCompileResult result = CompileTables(Sources({
      {"PlayerBaseTemplate", "hp\tx\t1\natk\t1\ty\n"},
      {"SoundTemplate", "click\tAudio/click\t0\t1\tyes\n"},
  }));
  // The errors are ordered by table and, within a table, by line.
  EXPECT_THAT(result.errors,
              ElementsAre(HasSubstr("PlayerBaseTemplate.tsv:3: column 2"),
                          HasSubstr("PlayerBaseTemplate.tsv:4: column 3"), HasSubstr("SoundTemplate.tsv:3: column 5")));
}

}  // namespace
