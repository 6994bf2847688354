/*
 * Round-trips lists and insertion-ordered dictionaries through their JSON wrappers and checks how
 * reading fails. A list is written as one array under target, a dictionary as two parallel arrays,
 * keys and values, joined again by position. MakeDict builds the dictionaries, ToJson turns them
 * into text, and FromJson followed by ToDictionary or ToList brings them back. FromJson gives an
 * empty result for a text it refuses and puts the reason in an optional string. A repeated key is
 * no failure: it is noted in a second optional list.
 */
#include "data/records/serialization.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/records/ordered_dict.hpp"

namespace {

using LevelsJson = Serialization<std::string, int>;
using SlotsJson = Serialization<int, std::string>;
using ResultsJson = Serialization<int, int>;
using StringList = std::vector<std::string>;
using LevelDict = OrderedDict<std::string, int>;
using SlotDict = OrderedDict<int, std::string>;
using ResultDict = OrderedDict<int, int>;

// Entries go in through Add in the order of the braces, and that order is what the expected texts
// below depend on.
template <class Dictionary>
Dictionary MakeDict(std::initializer_list<typename Dictionary::Entry> entries) {
  Dictionary dictionary;
  for (const auto& [key, value] : entries) dictionary.Add(key, value);
  return dictionary;
}

TEST(SerializationTest, ListTextsAreTheCompactWrapper) {
  EXPECT_EQ(Serialization<std::string>(StringList{"1001", "1002", "1003", "1004"}).ToJson(),
            R"({"target":["1001","1002","1003","1004"]})");
  // An empty list still writes its field, as an empty array.
  EXPECT_EQ(Serialization<std::string>().ToJson(), R"({"target":[]})");
  EXPECT_EQ(Serialization<int>(std::vector<int>{3, -1, 0}).ToJson(), R"({"target":[3,-1,0]})");
  EXPECT_EQ(Serialization<std::string>(StringList{"say \"hi\"", "金币"}).ToJson(),
            R"({"target":["say \"hi\"","金币"]})");
}

TEST(SerializationTest, DictionaryTextsAreTwoParallelListsInInsertionOrder) {
  EXPECT_EQ(SlotsJson(MakeDict<SlotDict>({{0, "1001"}, {1, "1001"}, {2, "1001"}})).ToJson(),
            R"({"keys":[0,1,2],"values":["1001","1001","1001"]})");
  // A skill won later comes after the starters, not in sorted order.
  EXPECT_EQ(LevelsJson(MakeDict<LevelDict>({{"1011", 1}, {"1001", 4}, {"1005", 1}})).ToJson(),
            R"({"keys":["1011","1001","1005"],"values":[1,4,1]})");
  // Integer keys are not sorted either: 10001 was added first and stays ahead of 10000.
  EXPECT_EQ(ResultsJson(MakeDict<ResultDict>({{10001, 3}, {10000, 2}})).ToJson(),
            R"({"keys":[10001,10000],"values":[3,2]})");
  EXPECT_EQ(LevelsJson().ToJson(), R"({"keys":[],"values":[]})");
}

TEST(SerializationTest, WriteFillsTheListsFromTheDictionary) {
  LevelsJson wrapper(MakeDict<LevelDict>({{"a", 1}, {"b", 2}}));
  // ToJson rebuilds both lists from the dictionary, so this planted entry must be gone afterwards,
  // not left in front of "a".
  wrapper.keys = {"stale"};
  wrapper.ToJson();
  EXPECT_EQ(wrapper.keys, (StringList{"a", "b"}));
  EXPECT_EQ(wrapper.values, (std::vector<int>{1, 2}));
}

TEST(SerializationTest, WrittenTextReadsBackToTheSameTextAndOrder) {
  const LevelDict owned = MakeDict<LevelDict>({{"1004", 2}, {"1001", 1}, {"2001", 7}});
  const std::string text = LevelsJson(owned).ToJson();
  auto read = LevelsJson::FromJson(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToDictionary(), owned);
  // Writing the result again pins the order of the pairs, even if the dictionary comparison were
  // to ignore it.
  EXPECT_EQ(read->ToJson(), text);

  // Repeats are dropped for dictionary keys, while a plain list keeps both of its "b" entries.
  auto list = Serialization<std::string>::FromJson(R"({"target":["b","a","b"]})");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->ToList(), (StringList{"b", "a", "b"}));
}

struct DictionaryCase {
  const char* name;
  const char* text;
  LevelDict expected;
  // The keys expected to be reported as repeats, in their JSON form, so a string key carries its
  // quotes.
  StringList repeated;
};

TEST(SerializationTest, DictionaryReadKeepsPairsUpToTheShorterListAndTheFirstOfARepeat) {
  // Pairs are matched by position and the surplus of the longer list is dropped. A missing field
  // counts as an empty list, so one key without values gives no pairs and still reads. In the
  // repeat case the third pair ("a", 9) is left out, "a" keeps 1, and the key is reported once.
  const DictionaryCase cases[] = {
      {"three keys, two values",
       R"({"keys":["a","b","c"],"values":[1,2]})",
       MakeDict<LevelDict>({{"a", 1}, {"b", 2}}),
       {}},
      {"two keys, three values",
       R"({"keys":["a","b"],"values":[1,2,3]})",
       MakeDict<LevelDict>({{"a", 1}, {"b", 2}}),
       {}},
      {"repeated key",
       R"({"keys":["a","b","a"],"values":[1,2,9]})",
       MakeDict<LevelDict>({{"a", 1}, {"b", 2}}),
       {"\"a\""}},
      {"no values", R"({"keys":["a"]})", LevelDict{}, {}},
      {"empty object", "{}", LevelDict{}, {}},
      {"unknown field and spacing",
       " { \"x\" : 5 , \"keys\" : [ \"a\" ] , \"values\" : [ 4 ] } ",
       MakeDict<LevelDict>({{"a", 4}}),
       {}},
  };
  for (const DictionaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    StringList repeated;
    auto read = LevelsJson::FromJson(c.text, &error, &repeated);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToDictionary(), c.expected);
    EXPECT_EQ(repeated, c.repeated);
  }
}

TEST(SerializationTest, IntegerKeyedRepeatIsReportedByNumber) {
  StringList repeated;
  // The error pointer may be null while repeats are still collected. The reported key is 0 without
  // quotes, since it is a number in the JSON.
  auto read = SlotsJson::FromJson(R"({"keys":[0,0],"values":["1001","2001"]})", nullptr, &repeated);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToDictionary(), MakeDict<SlotDict>({{0, "1001"}}));
  EXPECT_EQ(repeated, StringList{"0"});
}

struct CorruptCase {
  const char* text;
  const char* why;
};

TEST(SerializationTest, TextsThatDoNotReadSayWhy) {
  // Entries count from 0 and the message names the one that failed: in ["1001",1002] that is entry
  // 1. A null is refused, not read as an empty string.
  const CorruptCase lists[] = {
      {"", "not valid JSON"},
      {"{\"target\":[\"1001\"", "not valid JSON"},
      {"[\"1001\"]", "not a JSON object"},
      {"\"1001\"", "not a JSON object"},
      {R"({"target":"1001"})", "\"target\" is not a list"},
      {R"({"target":["1001",1002]})", "entry 1 of \"target\" is not a string"},
      {R"({"target":[null]})", "entry 0 of \"target\" is not a string"},
  };
  for (const CorruptCase& c : lists) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(Serialization<std::string>::FromJson(c.text, &error));
    EXPECT_EQ(error, c.why);
  }
  // The two large keys lie one past each end of the 32-bit range and must be refused, not wrapped
  // around. A quoted "0" is not converted to a number, nor the number 1001 to a string.
  const CorruptCase dictionaries[] = {
      {R"({"keys":["0"],"values":["1001"]})", "entry 0 of \"keys\" is not a 32-bit integer"},
      {R"({"keys":[1.5],"values":["1001"]})", "entry 0 of \"keys\" is not a 32-bit integer"},
      {R"({"keys":[2147483648],"values":["1001"]})", "entry 0 of \"keys\" is not a 32-bit integer"},
      {R"({"keys":[-2147483649],"values":["1001"]})", "entry 0 of \"keys\" is not a 32-bit integer"},
      {R"({"keys":[0],"values":[1001]})", "entry 0 of \"values\" is not a string"},
      {R"({"keys":{},"values":[]})", "\"keys\" is not a list"},
  };
  for (const CorruptCase& c : dictionaries) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(SlotsJson::FromJson(c.text, &error));
    EXPECT_EQ(error, c.why);
  }
}

// Both limits themselves are accepted, which together with the refused neighbours above fixes the
// exact range.
TEST(SerializationTest, IntegerLimitsRead) {
  auto read = Serialization<int>::FromJson(R"({"target":[2147483647,-2147483648]})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToList(), (std::vector<int>{2147483647, -2147483648}));
}

}  // namespace
