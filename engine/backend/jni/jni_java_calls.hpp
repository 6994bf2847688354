#pragma once
// The Java calls over JNI, for a phone build (and the desktop's JNI tests). Classes are looked
// up once, on the thread that opens them, and kept as global references, since a thread the
// native side starts later cannot find the application's classes itself. Every call checks for
// a pending Java exception: it is logged with its text and cleared, and the call answers false,
// "" or nothing. Texts cross as UTF-16, so characters outside the basic plane survive.
//
//   auto java = std::make_shared<engine::JniJavaCalls>(vm, world.log());
//   world.Get<engine::JavaBridge>().calls = java;
//   engine::RegisterNativeMessageSender(env, "com.sorvik.UBridge", "sendMessage",
//                                       world.Get<engine::NativeMessages>().queue(), world.log());
#include <jni.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/java_calls.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/native_messages.hpp"

namespace engine {

class JniJavaCalls final : public JavaCalls {
 public:
  JniJavaCalls(JavaVM* vm, Log& log);
  ~JniJavaCalls() override;
  JniJavaCalls(const JniJavaCalls&) = delete;
  JniJavaCalls& operator=(const JniJavaCalls&) = delete;

  std::optional<JavaClass> OpenClass(std::string_view name) override;
  std::string ClassName(JavaClass javaClass) const override;

  void CallStaticVoid(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) override;
  bool CallStaticBoolean(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) override;
  std::string CallStaticString(JavaClass javaClass, std::string_view method,
                               std::span<const JavaValue> args) override;

 private:
  struct Opened {
    std::string name;
    jclass ref;  // global
  };
  JNIEnv* Env();
  // Looks the method up and makes the call inside a local frame; false when anything failed.
  bool Call(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args, JavaResult result,
            jvalue* answer, std::string* text);
  // Logs and clears a pending exception; true when there was one.
  bool Cleared(JNIEnv* env, std::string_view what);

  JavaVM* vm_;
  Log* log_;
  std::vector<Opened> classes_;
};

// Gives the Java class `className` the native method
//   static native void <method>(String target, String message, String argument)
// that posts {target, message, argument (null: none)} into `queue` from whatever thread calls
// it. One queue per process: a later registration takes over. False (logged) when it failed.
bool RegisterNativeMessageSender(JNIEnv* env, std::string_view className, std::string_view method,
                                 std::shared_ptr<NativeMessageQueue> queue, Log& log);

// The text of a Java string (null reads as nothing), through UTF-16.
std::optional<std::string> JavaStringText(JNIEnv* env, jstring text);

}  // namespace engine
