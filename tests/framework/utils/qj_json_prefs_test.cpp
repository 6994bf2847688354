// The JSON key-value store: reads answer only for the kind asked for, the text form restores
// the store, and a text that is not a JSON object leaves the store as it was.
#include "framework/utils/qj_json_prefs.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"

namespace {

// The QJJsonPrefs calls are static and work on the store of the current world. A new world for
// each test therefore means an empty store for each test.
class QJJsonPrefsTest : public ::testing::Test {
 protected:
  engine::World world_;
  engine::LogCapture log_{world_.log()};
};

TEST_F(QJJsonPrefsTest, AReadAnswersOnlyForTheKindStored) {
  QJJsonPrefs::SetInt("a", 1);
  QJJsonPrefs::SetFloat("f", 2.5f);
  QJJsonPrefs::SetString("s", "文字");
  // Serialize goes from text to store, in spite of its name. ToJson is the opposite direction.
  ASSERT_TRUE(QJJsonPrefs::Serialize(std::string_view(R"({"a": 1, "f": 2.5, "s": "文字", "big": 3000000000, "whole": 2.0})")));
  // Each row gives what the three getters answer for one key. The values -1 and "-" are the
  // defaults passed in, so they mean that the kind did not match.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"a", 1, -1, "-"},        // an integer is not a real
      {"f", -1, 2.5f, "-"},
      {"s", -1, -1, "文字"},
      {"big", -1, -1, "-"},     // past the int range
      {"whole", -1, 2.0f, "-"}, // written as a real
      {"absent", -1, -1, "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(QJJsonPrefs::GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(QJJsonPrefs::GetFloat(c.key, -1), c.asFloat);
    EXPECT_EQ(QJJsonPrefs::GetString(c.key, "-"), c.asString);
    // A key can exist although no getter answers for it: "big" is 3000000000, above the int limit
    // of 2147483647, and is not a real either.
    EXPECT_EQ(QJJsonPrefs::HasKey(c.key), std::string(c.key) != "absent");
  }
  EXPECT_EQ(QJJsonPrefs::GetInt("absent"), 0);
  // The key exists but holds an integer, so the built-in default 0 is returned and not 1.
  EXPECT_EQ(QJJsonPrefs::GetFloat("a"), 0.0f);
  EXPECT_EQ(QJJsonPrefs::GetString("a"), "");
}

TEST_F(QJJsonPrefsTest, TheTextFormRestoresTheStore) {
  QJJsonPrefs::SetInt("a", 1);
  // A whole number on purpose: written as 1 it would come back as an integer, and GetFloat would
  // answer 0.
  QJJsonPrefs::SetFloat("b", 1.0f);
  // The quote has to be escaped in the text form and restored on loading.
  QJJsonPrefs::SetString("c", "x\"y");
  const std::string saved = QJJsonPrefs::ToJson();
  // Empties the store, so the values checked below can only come from the text.
  QJJsonPrefs::Clear();
  EXPECT_FALSE(QJJsonPrefs::HasKey("a"));
  ASSERT_TRUE(QJJsonPrefs::Serialize(saved));
  EXPECT_EQ(QJJsonPrefs::GetInt("a"), 1);
  EXPECT_EQ(QJJsonPrefs::GetFloat("b"), 1.0f) << "a float stays a real through its text: " << saved;
  EXPECT_EQ(QJJsonPrefs::GetString("c"), "x\"y");
}

TEST_F(QJJsonPrefsTest, TextThatIsNotAJsonObjectIsRefusedAndTheStoreStays) {
  QJJsonPrefs::SetInt("kept", 7);
  // Covers malformed text, valid JSON that is not an object, and an object cut off before its
  // closing brace.
  for (const char* text : {"not json", "[1, 2]", "42", "\"text\"", "null", "{\"a\": 1"}) {
    SCOPED_TRACE(text);
    // Without this, the message from an earlier text would satisfy the check for the next one.
    log_.Clear();
    EXPECT_FALSE(QJJsonPrefs::Serialize(std::string_view(text)));
    EXPECT_EQ(QJJsonPrefs::GetInt("kept"), 7);
    EXPECT_TRUE(log_.Contains("the store is unchanged"));
  }
  // The overload that takes parsed JSON applies the same rule and refuses an array.
  EXPECT_FALSE(QJJsonPrefs::Serialize(nlohmann::json::array({1})));
  // The exact text shows that nothing was added either, such as the "a" of the cut-off object.
  EXPECT_EQ(QJJsonPrefs::ToJson(), R"({"kept":7})");
}

TEST_F(QJJsonPrefsTest, EachWorldStartsWithAnEmptyStore) {
  QJJsonPrefs::SetInt("a", 1);
  // From here on the static calls reach the new world's store, although the fixture's world still
  // exists.
  engine::World next;
  EXPECT_FALSE(QJJsonPrefs::HasKey("a"));
  EXPECT_EQ(QJJsonPrefs::ToJson(), "{}");
}

}  // namespace
