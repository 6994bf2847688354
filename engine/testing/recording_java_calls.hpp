#pragma once
// The Java side as tests see it: every static call is recorded with its class, method, derived
// JNI signature and arguments; booleans and strings answer from what the test scripted.
//
//   auto java = std::make_shared<engine::testing::RecordingJavaCalls>();
//   java->strings["GetChannel"] = {"android_tessory"};
//   java->booleans["IsIapSupported"] = {true};
//   world.Get<engine::JavaBridge>().calls = java;
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/java_calls.hpp"

namespace engine::testing {

struct JavaCallRecord {
  std::string className;  // dotted
  std::string method;
  std::string signature;
  std::vector<std::string> args;  // JavaValueText of each
};

class RecordingJavaCalls final : public JavaCalls {
 public:
  // Answers by method name: the front one is handed out and dropped, the last one stays for
  // every later call. Unscripted: false and "".
  std::map<std::string, std::deque<bool>, std::less<>> booleans;
  std::map<std::string, std::deque<std::string>, std::less<>> strings;
  // Classes OpenClass does not find.
  std::set<std::string, std::less<>> missingClasses;

  const std::vector<JavaCallRecord>& calls() const { return calls_; }
  std::vector<std::string> methods() const;  // the method names in call order
  void Clear() { calls_.clear(); }

  std::optional<JavaClass> OpenClass(std::string_view name) override;
  std::string ClassName(JavaClass javaClass) const override;
  const std::vector<std::string>& openedClasses() const { return classes_; }

  void CallStaticVoid(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) override;
  bool CallStaticBoolean(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) override;
  std::string CallStaticString(JavaClass javaClass, std::string_view method,
                               std::span<const JavaValue> args) override;

 private:
  void Record(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args, JavaResult result);
  template <class T>
  static T Answer(std::map<std::string, std::deque<T>, std::less<>>& answers, std::string_view method);

  std::vector<std::string> classes_;
  std::vector<JavaCallRecord> calls_;
};

}  // namespace engine::testing
