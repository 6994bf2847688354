// A saved value that cannot be read gives its key's default with a log line naming the key;
// the rest of the save loads as usual.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "data/records/record_util.hpp"
#include "data/records/time_util.hpp"
#include "tests/data/records/records_test_support.hpp"

namespace {

// One damaged key: `store` writes the bad value before the load and `expectDefault` runs after it.
// `key` must be the same key that `store` writes, because it is searched for in the log and also
// decides which neighbour check is left out.
struct CorruptCase {
  const char* key;
  std::function<void(engine::PrefStore&)> store;
  std::function<void()> expectDefault;
};

class CorruptTest : public RecordsTest {
 protected:
  // Stores a valid value under a few other keys, so the test can show they still load.
  static void StoreNeighbours(engine::PrefStore& prefs) {
    // These four values differ from what the keys fall back to (0 gold, level 1, no open doors,
    // helmet 1001 at level 1), so a neighbour that was wrongly reset would show.
    prefs.SetInt("gold", 321);
    prefs.SetInt("level", 4);
    prefs.SetString("doorOpenList", R"({"target":["d7"]})");
    prefs.SetString("ownHelmetLevelDict", R"({"keys":["2002"],"values":[3]})");
  }
  // A case may damage one of the neighbours itself. With the key "gold" the coin check is left out
  // and the other three still run.
  void ExpectNeighboursLoaded(const std::string& corruptKey) {
    if (corruptKey != "gold") {
      EXPECT_EQ(RecordUtil::coin(), 321);
    }
    if (corruptKey != "level") {
      EXPECT_EQ(player().level, 4);
    }
    if (corruptKey != "doorOpenList") {
      EXPECT_EQ(levelData().doorOpenList, StringList{"d7"});
    }
    if (corruptKey != "ownHelmetLevelDict") {
      EXPECT_EQ(player().ownHelmetLevelDict, MakeDict<LevelDict>({{"2002", 3}}));
    }
  }
  // Searches for the key inside double quotes, so that it does not match as part of a longer word.
  // A line that names the key twice still counts once. The log is a parameter because the table
  // cases capture into a log of their own instead of the fixture's `log_`.
  static int ErrorsNaming(const engine::LogCapture& log, const std::string& key) {
    int count = 0;
    for (const engine::LogLine& line : log.lines())
      if (line.level == engine::LogLevel::Error && line.text.find("\"" + key + "\"") != std::string::npos) ++count;
    return count;
  }
  int ErrorsNaming(const std::string& key) const { return ErrorsNaming(log_, key); }

  // Each case in a world of its own: the stored value loads as its key's default with one
  // error line naming the key, and the neighbouring keys load as stored.
  template <std::size_t N>
  void ExpectEachFallsBack(const CorruptCase (&cases)[N]) {
    for (const CorruptCase& c : cases) {
      SCOPED_TRACE(c.key);
      // Made anew in each pass because several cases share a key: mainSkillList appears four
      // times, and a value or log line left from one would count in the next.
      engine::World world;  // the active world for this case
      GameSetting::SetInstance(GameSetting{});
      // Capturing starts before LoadData, since the error lines counted below are written during
      // the load.
      engine::LogCapture log(world.log());
      StoreNeighbours(world.prefs());
      // The damage goes in after the neighbours. For "gold", "level" and "doorOpenList" it
      // overwrites the good value; in the reverse order 321 would replace the damaged gold and
      // nothing would fall back.
      c.store(world.prefs());
      RecordUtil::LoadData();
      c.expectDefault();
      // Where the damaged value resembles the default, this count is what tells a fallback from a
      // conversion: the integer 1011 for idleSkillId expects "1011", and the text "Up" for
      // lastFaceDir expects FaceDir::Up.
      EXPECT_EQ(ErrorsNaming(log, c.key), 1);
      ExpectNeighboursLoaded(c.key);
    }
  }
};

void SetText(engine::PrefStore& prefs, const char* key, const char* text) { prefs.SetString(key, text); }

// Types are not converted: the text "5" is no level and the integer 12 is no real number. JSON is
// held to the same rule inside its arrays, so a key written as 1e4 is refused for
// passLevelResultDict although it equals 10000.
TEST_F(CorruptTest, EachKindOfKeyFallsBackToItsDefault) {
  // The four mainSkillList rows fail in different ways: text cut off in the middle, an array
  // without the "target" object, a number where an id must be text, and an integer in place of the
  // whole text. The size 4 is that of the default chain; no stored text here holds that many ids.
  const CorruptCase cases[] = {
      // integers stored with another type
      {"level", [](auto& p) { p.SetString("level", "5"); }, [&] { EXPECT_EQ(player().level, 1); }},
      {"gold", [](auto& p) { p.SetFloat("gold", 2.5f); }, [] { EXPECT_EQ(RecordUtil::coin(), 0); }},
      {"lastFaceDir", [](auto& p) { p.SetString("lastFaceDir", "Up"); },
       [&] { EXPECT_EQ(player().lastFaceDir, FaceDir::Up); }},
      {"energy", [](auto& p) { p.SetString("energy", "40"); }, [] { EXPECT_EQ(RecordUtil::energy(), 41); }},
      {"curGuideState", [](auto& p) { p.SetFloat("curGuideState", 3.0f); },
       [&] { EXPECT_EQ(levelData().curGuideState, 0); }},
      // reals: another type, or not a finite number
      {"totalUseTime", [](auto& p) { p.SetInt("totalUseTime", 12); },
       [&] { EXPECT_EQ(levelData().totalUseTime, 0.0f); }},
      {"extraDiscount", [](auto& p) { p.SetFloat("extraDiscount", std::numeric_limits<float>::quiet_NaN()); },
       [] { EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f); }},
      {"extraExpRatio", [](auto& p) { p.SetFloat("extraExpRatio", std::numeric_limits<float>::infinity()); },
       [] { EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f); }},
      // text
      {"idleSkillId", [](auto& p) { p.SetInt("idleSkillId", 1011); }, [&] { EXPECT_EQ(player().idleSkillId, "1011"); }},
      // lists
      {"mainSkillList", [](auto& p) { SetText(p, "mainSkillList", R"({"target":["1001","10)"); },
       [&] { EXPECT_EQ(player().mainSkillList.size(), 4u); }},
      {"mainSkillList", [](auto& p) { SetText(p, "mainSkillList", R"(["1001"])"); },
       [&] { EXPECT_EQ(player().mainSkillList.size(), 4u); }},
      {"mainSkillList", [](auto& p) { SetText(p, "mainSkillList", R"({"target":[1001]})"); },
       [&] { EXPECT_EQ(player().mainSkillList.size(), 4u); }},
      {"mainSkillList", [](auto& p) { p.SetInt("mainSkillList", 4); },
       [&] { EXPECT_EQ(player().mainSkillList.size(), 4u); }},
      {"doorOpenList", [](auto& p) { SetText(p, "doorOpenList", "door1,door2"); },
       [&] { EXPECT_TRUE(levelData().doorOpenList.empty()); }},
      {"passStoryList", [](auto& p) { SetText(p, "passStoryList", R"({"target":"s1"})"); },
       [&] { EXPECT_TRUE(levelData().passStoryList.empty()); }},
      // dictionaries
      {"ownSkillLevelDict", [](auto& p) { SetText(p, "ownSkillLevelDict", "{\"keys\":[\"1001\"],"); },
       [&] { EXPECT_EQ(player().ownSkillLevelDict.size(), 5u); }},
      {"ownSkillLevelDict", [](auto& p) { SetText(p, "ownSkillLevelDict", R"({"keys":["1001"],"values":["2"]})"); },
       [&] { EXPECT_EQ(player().ownSkillLevelDict.size(), 5u); }},
      {"ownArmsLevelDict", [](auto& p) { SetText(p, "ownArmsLevelDict", R"({"keys":[1001],"values":[2]})"); },
       [&] {
         // The damaged text names the same id with level 2, so level 1 here proves the default was
         // used and the numeric key was not turned into text.
         EXPECT_EQ(player().ownArmsLevelDict, MakeDict<LevelDict>({{"1001", 1}}));
       }},
      {"equipSetDict", [](auto& p) { SetText(p, "equipSetDict", R"({"keys":["0"],"values":["3001"]})"); },
       [&] {
         // Only slot 0 was stored, yet three slots come back: a fallback replaces the whole
         // dictionary and does not merge with what was stored.
         EXPECT_EQ(player().equipSetDict, MakeDict<SlotDict>({{0, "1001"}, {1, "1001"}, {2, "1001"}}));
       }},
      {"passLevelResultDict", [](auto& p) { SetText(p, "passLevelResultDict", R"({"keys":[1e4],"values":[3]})"); },
       [&] { EXPECT_TRUE(levelData().passLevelResultDict.empty()); }},
  };
  ExpectEachFallsBack(cases);
}

TEST_F(CorruptTest, AValueOutOfItsRangeFallsBackToItsDefault) {
  // The types are right here and only the ranges are broken. The least value depends on the key: 0
  // is refused for level but is a valid amount of gold. A discount of 0 is refused too; as a
  // factor on prices it would make them 0.
  const CorruptCase cases[] = {
      {"lastFaceDir", [](auto& p) { p.SetInt("lastFaceDir", 7); },
       [&] { EXPECT_EQ(player().lastFaceDir, FaceDir::Up); }},
      {"lastFaceDir", [](auto& p) { p.SetInt("lastFaceDir", -1); },
       [&] { EXPECT_EQ(player().lastFaceDir, FaceDir::Up); }},
      {"level", [](auto& p) { p.SetInt("level", -4); }, [&] { EXPECT_EQ(player().level, 1); }},
      {"level", [](auto& p) { p.SetInt("level", 0); }, [&] { EXPECT_EQ(player().level, 1); }},
      {"curExp", [](auto& p) { p.SetInt("curExp", -3); }, [&] { EXPECT_EQ(player().curExp, 0); }},
      {"gold", [](auto& p) { p.SetInt("gold", -100); }, [] { EXPECT_EQ(RecordUtil::coin(), 0); }},
      {"diamond", [](auto& p) { p.SetInt("diamond", -1); }, [] { EXPECT_EQ(RecordUtil::diamond(), 0); }},
      {"killNum", [](auto& p) { p.SetInt("killNum", -2); }, [&] { EXPECT_EQ(levelData().killNum, 0); }},
      {"treasureKeyNum", [](auto& p) { p.SetInt("treasureKeyNum", -5); },
       [&] { EXPECT_EQ(levelData().treasureKeyNum, 0); }},
      {"hasShowStrengthTip", [](auto& p) { p.SetInt("hasShowStrengthTip", 2); },
       [&] { EXPECT_EQ(levelData().hasShowStrengthTip, 0); }},
      {"curGuideState", [](auto& p) { p.SetInt("curGuideState", -1); },
       [&] { EXPECT_EQ(levelData().curGuideState, 0); }},
      {"totalUseTime", [](auto& p) { p.SetFloat("totalUseTime", -8.5f); },
       [&] { EXPECT_EQ(levelData().totalUseTime, 0.0f); }},
      {"hasFirstCharge", [](auto& p) { p.SetInt("hasFirstCharge", 5); },
       [] { EXPECT_EQ(RecordUtil::hasFirstCharge(), 0); }},
      {"extraEnergy", [](auto& p) { p.SetInt("extraEnergy", -10); }, [] { EXPECT_EQ(RecordUtil::extraEnergy(), 0); }},
      {"extraDiscount", [](auto& p) { p.SetFloat("extraDiscount", 0.0f); },
       [] { EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f); }},
      {"extraExpRatio", [](auto& p) { p.SetFloat("extraExpRatio", -1.5f); },
       [] { EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f); }},
  };
  ExpectEachFallsBack(cases);
}

TEST_F(CorruptTest, TheOutOfRangeLineSaysTheValueAndTheRange) {
  prefs().SetInt("lastFaceDir", 7);
  prefs().SetInt("level", -4);
  RecordUtil::LoadData();
  // The lines come in the order of the load, level before lastFaceDir, although the values were
  // stored the other way round. A key with only a lower limit names its least value; one with two
  // limits names both.
  EXPECT_EQ(Errors(), (StringList{
                          "RecordUtil: the saved value of \"level\" cannot be read (-4 is below its least value 1); "
                          "using its default",
                          "RecordUtil: the saved value of \"lastFaceDir\" cannot be read (7 is outside its range 0 to "
                          "3); using its default",
                      }));
}

TEST_F(CorruptTest, ValuesAtTheEdgesOfTheirRangesLoadAsStored) {
  prefs().SetInt("lastFaceDir", 3);
  prefs().SetInt("level", 1);
  prefs().SetInt("gold", 0);
  prefs().SetInt("hasShowStrengthTip", 1);
  // The largest int leaves no room for a base amount on top, so GetMaxEnergy has to stop at the
  // limit; a plain int addition of anything positive would overflow.
  prefs().SetInt("extraEnergy", std::numeric_limits<int>::max());
  RecordUtil::LoadData();
  EXPECT_EQ(player().lastFaceDir, FaceDir::Right);
  EXPECT_EQ(player().level, 1);
  EXPECT_EQ(levelData().hasShowStrengthTip, 1);
  EXPECT_EQ(RecordUtil::extraEnergy(), std::numeric_limits<int>::max());
  EXPECT_EQ(RecordUtil::GetMaxEnergy(), std::numeric_limits<int>::max()) << "the cap stays within the int range";
  // Gold 0 and level 1 equal their defaults, so the empty error list is what shows they were
  // accepted and not replaced.
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CorruptTest, ARepeatedDictionaryKeyKeepsTheFirstEntryAndTheRest) {
  // The id 1001 comes first with 3 and again with 9; 3 is kept. Unlike a wrong type, a repeated
  // key does not cost the other entries, so 1002 and 1003 still load.
  prefs().SetString("ownSkillLevelDict", R"({"keys":["1001","1002","1001","1003"],"values":[3,1,9,2]})");
  RecordUtil::LoadData();
  EXPECT_EQ(player().ownSkillLevelDict, MakeDict<LevelDict>({{"1001", 3}, {"1002", 1}, {"1003", 2}}));
  EXPECT_EQ(Errors(), StringList{"RecordUtil: the saved value of \"ownSkillLevelDict\" repeats the key \"1001\"; the "
                                 "first entry is kept"});
}

TEST_F(CorruptTest, TheLogLineSaysWhichKeyAndWhy) {
  prefs().SetString("equipSetDict", "{oops");
  RecordUtil::LoadData();
  // The words in parentheses give the reason and change with the kind of damage; the text around
  // them is the same as for a value out of range.
  EXPECT_EQ(Errors(), StringList{"RecordUtil: the saved value of \"equipSetDict\" cannot be read (not valid JSON); "
                                 "using its default"});
}

TEST_F(CorruptTest, TheDamagedValueStaysUntilTheGameWritesTheKey) {
  prefs().SetString("mainSkillList", "garbage");
  RecordUtil::LoadData();
  // Loading falls back in memory only and leaves the stored text alone.
  EXPECT_EQ(prefs().GetString("mainSkillList"), "garbage");
  // The list in memory is the default chain by now, so this save is the step that replaces the
  // damaged text.
  player().SaveSkillSet();
  EXPECT_EQ(prefs().GetString("mainSkillList"), R"({"target":["1001","1002","1003","1004"]})");
}

TEST_F(CorruptTest, TimeTextsThatAreNotTicksCountAsNone) {
  // A word, a negative number, a leading space before good digits, an exponent, and twenty digits
  // that exceed the largest 64-bit integer, 9223372036854775807.
  const char* texts[] = {"yesterday", "-5", " 638528400000000000", "6385284e11", "99999999999999999999"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Without this the second text would find the first one's error line too and count 2 instead
    // of 1.
    log_.Clear();
    prefs().SetString("EnergyProduceTime", text);
    RecordUtil::SetCurEnergy(3);
    EXPECT_EQ(prefs().GetString("EnergyProduceTime"), kTestNowTicks);  // a fresh recovery clock
    EXPECT_EQ(ErrorsNaming("EnergyProduceTime"), 1);

    prefs().SetString("extraDiscountTime", text);
    EXPECT_EQ(TimeUtil::getEffectTime("extraDiscountTime"), TimeSpan::Zero());
    EXPECT_EQ(TimeUtil::GetEffectEndTime("extraDiscountTime"), 0);
    // Each reader has its own answer for "no time": a zero span, an end of 0, and here the
    // fallback the caller passed in.
    EXPECT_EQ(TimeUtil::GetDateTime("extraDiscountTime", 77), 77);
  }
}

TEST_F(CorruptTest, UnreadableBonusEndsEndTheBonuses) {
  // The flag and both factors are needed: without a first charge, or with only one bonus running,
  // the expiry check leaves the factors alone.
  prefs().SetInt("hasFirstCharge", 1);
  prefs().SetFloat("extraDiscount", 0.8f);
  prefs().SetFloat("extraExpRatio", 1.2f);
  // Two kinds of damage: a text that is not a tick count here, and an integer where text belongs
  // for extraExpTime. The factors themselves are valid, so their return to 1 comes from the
  // unreadable ends.
  prefs().SetString("extraDiscountTime", "soon");
  prefs().SetInt("extraExpTime", 5);
  RecordUtil::LoadData();
  EXPECT_EQ(RecordUtil::extraDiscount(), 1.0f);
  EXPECT_EQ(RecordUtil::extraExpRatio(), 1.0f);
  EXPECT_EQ(ErrorsNaming("extraDiscountTime"), 1);
  EXPECT_EQ(ErrorsNaming("extraExpTime"), 1);
}

}  // namespace
