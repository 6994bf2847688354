#pragma once
// Static calls on Java classes, the phone's native side, behind one narrow interface: a JNI
// backend on a device (engine/backend/jni) and a recording fake in tests
// (engine/testing/recording_java_calls.hpp). The method's JNI signature follows from the types
// of the arguments and of the result read, so a caller only names the method:
//
//   JavaCalls& java = *world.Get<JavaBridge>().calls;
//   const auto bridge = java.OpenClass("com.sorvik.UBridge");
//   if (bridge) java.Void(*bridge, "ShowBanner", true, std::string("Banner"));   // (ZLjava/lang/String;)V
//
// A call never throws and never leaves a Java exception pending: a backend logs and clears it,
// then the call answers false, "" or nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

struct JavaNullString {
  bool operator==(const JavaNullString&) const = default;
};
// boolean, int, long, float, String, a null String.
using JavaValue = std::variant<bool, std::int32_t, std::int64_t, float, std::string, JavaNullString>;
enum class JavaResult { Void, Boolean, String };

// "(ZLjava/lang/String;)V" for (boolean, String) returning nothing.
std::string JavaSignature(std::span<const JavaValue> args, JavaResult result);
// How a value reads in a log or a recording: true/false, decimal numbers, the text, null.
std::string JavaValueText(const JavaValue& value);

inline JavaValue ToJava(bool v) { return v; }
inline JavaValue ToJava(std::int32_t v) { return v; }
inline JavaValue ToJava(long v) { return static_cast<std::int64_t>(v); }
inline JavaValue ToJava(long long v) { return static_cast<std::int64_t>(v); }
inline JavaValue ToJava(float v) { return v; }
inline JavaValue ToJava(std::string v) { return v; }
inline JavaValue ToJava(const char* v) { return std::string(v); }
inline JavaValue ToJava(const std::optional<std::string>& v) {
  if (v) return *v;
  return JavaNullString{};
}

// A class opened by OpenClass, valid as long as the backend.
using JavaClass = int;

class JavaCalls {
 public:
  virtual ~JavaCalls() = default;

  // The class by its dotted name, looked up once and kept; nothing (logged) when missing.
  virtual std::optional<JavaClass> OpenClass(std::string_view name) = 0;
  // The class's dotted name, "" for an unknown handle.
  virtual std::string ClassName(JavaClass javaClass) const = 0;

  virtual void CallStaticVoid(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) = 0;
  virtual bool CallStaticBoolean(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) = 0;
  // A null String reads as "".
  virtual std::string CallStaticString(JavaClass javaClass, std::string_view method,
                                       std::span<const JavaValue> args) = 0;

  template <class... A>
  void Void(JavaClass javaClass, std::string_view method, const A&... args) {
    const JavaValue values[] = {ToJava(args)..., JavaValue{}};
    CallStaticVoid(javaClass, method, std::span<const JavaValue>(values, sizeof...(A)));
  }
  template <class... A>
  bool Boolean(JavaClass javaClass, std::string_view method, const A&... args) {
    const JavaValue values[] = {ToJava(args)..., JavaValue{}};
    return CallStaticBoolean(javaClass, method, std::span<const JavaValue>(values, sizeof...(A)));
  }
  template <class... A>
  std::string String(JavaClass javaClass, std::string_view method, const A&... args) {
    const JavaValue values[] = {ToJava(args)..., JavaValue{}};
    return CallStaticString(javaClass, method, std::span<const JavaValue>(values, sizeof...(A)));
  }
};

// The world's way to the Java side, installed by the host (or a test); empty on the desktop.
struct JavaBridge {
  std::shared_ptr<JavaCalls> calls;
};

}  // namespace engine
