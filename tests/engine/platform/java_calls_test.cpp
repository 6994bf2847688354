// The JNI signature a call's argument and result types give, and the recording Java side's
// scripted answers.
#include "engine/platform/java_calls.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/recording_java_calls.hpp"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(JavaCallsTest, TheSignatureFollowsTheArgumentAndResultTypes) {
  struct Case {
    std::vector<JavaValue> args;
    JavaResult result;
    const char* signature;
  };
  // ToJava chooses the Java type from the C++ type, so 5LL gives J where 1 gives I, and a literal
  // counts as a string like std::string does. An empty optional still gives the String code,
  // because the signature has to name the same Java method whether or not a value is present.
  const Case cases[] = {
      {{}, JavaResult::Void, "()V"},
      {{}, JavaResult::Boolean, "()Z"},
      {{}, JavaResult::String, "()Ljava/lang/String;"},
      {{ToJava(true), ToJava(std::string("t"))}, JavaResult::Void, "(ZLjava/lang/String;)V"},
      {{ToJava(1), ToJava(2), ToJava(3), ToJava(0.5f)}, JavaResult::Void, "(IIIF)V"},
      {{ToJava(5LL), ToJava("board")}, JavaResult::Void, "(JLjava/lang/String;)V"},
      {{ToJava(std::optional<std::string>()), ToJava(std::optional<std::string>("x"))}, JavaResult::Void,
       "(Ljava/lang/String;Ljava/lang/String;)V"},
  };
  for (const Case& c : cases) EXPECT_EQ(JavaSignature(c.args, c.result), c.signature);
}

TEST(JavaCallsTest, ValuesReadAsTheyWouldInJava) {
  EXPECT_EQ(JavaValueText(ToJava(false)), "false");
  EXPECT_EQ(JavaValueText(ToJava(-1)), "-1");
  // Too large for 32 bits, so a value narrowed to int on the way would show a different number.
  EXPECT_EQ(JavaValueText(ToJava(9000000000LL)), "9000000000");
  EXPECT_EQ(JavaValueText(ToJava(0.25f)), "0.25");
  EXPECT_EQ(JavaValueText(ToJava(std::optional<std::string>())), "null");
}

TEST(JavaCallsTest, TheRecordingSideAnswersInTurnAndKeepsTheLastAnswer) {
  testing::RecordingJavaCalls java;
  java.missingClasses = {"com.example.Gone"};
  EXPECT_FALSE(java.OpenClass("com.example.Gone"));
  const auto bridge = java.OpenClass("com.example.Bridge");
  ASSERT_TRUE(bridge);
  // Answers are scripted per method name and used in turn; once the list is down to its last
  // entry, that entry repeats. Ready therefore answers true, false, false.
  java.booleans["Ready"] = {true, false};
  java.strings["Name"] = {"a"};
  EXPECT_TRUE(java.Boolean(*bridge, "Ready", std::string("x")));
  EXPECT_FALSE(java.Boolean(*bridge, "Ready"));
  EXPECT_FALSE(java.Boolean(*bridge, "Ready"));
  EXPECT_EQ(java.String(*bridge, "Name"), "a");
  EXPECT_EQ(java.String(*bridge, "Name"), "a");
  // A method with no scripted answer gives an empty string.
  EXPECT_EQ(java.String(*bridge, "Other"), "");
  // Three Boolean and three String calls; the two OpenClass calls are not recorded here.
  ASSERT_EQ(java.calls().size(), 6u);
  EXPECT_EQ(java.calls()[0].className, "com.example.Bridge");
  // Built from the one string argument and the Boolean result of the first call.
  EXPECT_EQ(java.calls()[0].signature, "(Ljava/lang/String;)Z");
  EXPECT_THAT(java.calls()[0].args, ElementsAre("x"));
}

}  // namespace
}  // namespace engine
