/*
 * Stands in for the Java side by logging calls and replaying scripted answers. OpenClass hands out
 * handles that index classes_, Record turns a handle back into its name for the log, and the calls
 * that return a value then take it from Answer.
 */
#include "engine/testing/recording_java_calls.hpp"

namespace engine::testing {

std::vector<std::string> RecordingJavaCalls::methods() const {
  std::vector<std::string> names;
  for (const JavaCallRecord& call : calls_) names.push_back(call.method);
  return names;
}

std::optional<JavaClass> RecordingJavaCalls::OpenClass(std::string_view name) {
  if (missingClasses.contains(name)) return std::nullopt;
  // Opening the same name twice adds two entries with different handles, both naming that class.
  // Handles stay valid because entries are not removed, not even by Clear.
  classes_.emplace_back(name);
  return static_cast<JavaClass>(classes_.size() - 1);
}

std::string RecordingJavaCalls::ClassName(JavaClass javaClass) const {
  // An unknown handle yields an empty name, so the call is still recorded.
  if (javaClass < 0 || static_cast<std::size_t>(javaClass) >= classes_.size()) return {};
  return classes_[static_cast<std::size_t>(javaClass)];
}

void RecordingJavaCalls::Record(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args,
                                JavaResult result) {
  JavaCallRecord record{ClassName(javaClass), std::string(method), JavaSignature(args, result), {}};
  for (const JavaValue& arg : args) record.args.push_back(JavaValueText(arg));
  calls_.push_back(std::move(record));
}

template <class T>
T RecordingJavaCalls::Answer(std::map<std::string, std::deque<T>, std::less<>>& answers, std::string_view method) {
  auto it = answers.find(method);
  if (it == answers.end() || it->second.empty()) return T{};
  T answer = it->second.front();
  // With {true, false} scripted, the first call gets true and every later one false, since the
  // last entry is kept.
  if (it->second.size() > 1) it->second.pop_front();
  return answer;
}

void RecordingJavaCalls::CallStaticVoid(JavaClass javaClass, std::string_view method,
                                        std::span<const JavaValue> args) {
  Record(javaClass, method, args, JavaResult::Void);
}

bool RecordingJavaCalls::CallStaticBoolean(JavaClass javaClass, std::string_view method,
                                           std::span<const JavaValue> args) {
  // Recorded before answering, so unscripted calls appear in the log too.
  Record(javaClass, method, args, JavaResult::Boolean);
  return Answer(booleans, method);
}

std::string RecordingJavaCalls::CallStaticString(JavaClass javaClass, std::string_view method,
                                                 std::span<const JavaValue> args) {
  Record(javaClass, method, args, JavaResult::String);
  return Answer(strings, method);
}

}  // namespace engine::testing
