/*
 * Calls static Java methods from C++ and takes messages from Java. OpenClass turns a class into a
 * handle, and the CallStatic methods pass that handle to Call, which builds the signature,
 * converts the arguments, makes the call and clears what was thrown. The other way,
 * RegisterNativeMessageSender binds SendNativeMessage to a Java method and stores the queue it
 * posts to in a process-wide state behind a mutex. Most JNI functions must not run with an
 * exception pending, which is why checks stand between the steps.
 */
#include "engine/backend/jni/jni_java_calls.hpp"

#include <mutex>
#include <type_traits>

#include "engine/platform/utf16.hpp"

namespace engine {

namespace {

// FindClass wants java/lang/String where callers write java.lang.String.
std::string SlashedName(std::string_view dotted) {
  std::string name(dotted);
  for (char& c : name)
    if (c == '.') c = '/';
  return name;
}

// A Java string of the text; null (with the exception pending) when it cannot be made.
jstring NewJavaString(JNIEnv* env, const std::string& text) {
  // NewString takes UTF-16 and a length. NewStringUTF would expect JNI's modified UTF-8, which
  // encodes zero characters and those outside the basic plane differently.
  const std::u16string units = Utf16FromUtf8(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// What the exception says, by its toString(); the exception must already be cleared.
std::string ThrowableText(JNIEnv* env, jthrowable thrown) {
  // Looking up the class or method, or running toString, can throw in its turn. Such a second
  // exception is cleared and replaced by a fixed text instead of being reported as well.
  jclass throwable = env->FindClass("java/lang/Throwable");
  if (!throwable || env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(unreadable exception)";
  }
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(unreadable exception)";
  }
  jstring text = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(unreadable exception)";
  }
  const std::optional<std::string> read = JavaStringText(env, text);
  return read.value_or("(no text)");
}

// JNI passes the native function only an environment, a class and the Java arguments, so the queue
// has to be found through static state.
struct SenderState {
  std::mutex mutex;
  std::shared_ptr<NativeMessageQueue> queue;
};
SenderState& Sender() {
  static SenderState state;
  return state;
}

void JNICALL SendNativeMessage(JNIEnv* env, jclass, jstring target, jstring message, jstring argument) {
  std::optional<std::string> to = JavaStringText(env, target);
  std::optional<std::string> name = JavaStringText(env, message);
  if (!to || !name) return;  // nothing to deliver to
  // The pointer is copied under the lock and used after it. Post then runs without holding the
  // mutex, and the queue stays alive even if another registration replaces it meanwhile.
  std::shared_ptr<NativeMessageQueue> queue;
  {
    std::lock_guard lock(Sender().mutex);
    queue = Sender().queue;
  }
  // A null argument is posted as an empty optional, which stays distinct from an empty string.
  if (queue) queue->Post({std::move(*to), std::move(*name), JavaStringText(env, argument)});
}

}  // namespace

// GetStringRegion copies the units into our own buffer, so there is nothing to release afterwards.
// An exception raised here is left pending for the caller.
std::optional<std::string> JavaStringText(JNIEnv* env, jstring text) {
  if (!text) return std::nullopt;
  const jsize length = env->GetStringLength(text);
  if (env->ExceptionCheck()) return std::nullopt;
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  if (env->ExceptionCheck()) return std::nullopt;
  return Utf8FromUtf16(units);
}

// The VM and the log must outlive this object, since the destructor also goes through Env, which
// uses the VM and may log.
JniJavaCalls::JniJavaCalls(JavaVM* vm, Log& log) : vm_(vm), log_(&log) {}

JniJavaCalls::~JniJavaCalls() {
  JNIEnv* env = Env();
  if (!env) return;
  for (const Opened& opened : classes_) env->DeleteGlobalRef(opened.ref);
}

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. A native thread
// the VM does not know yet is attached here.
JNIEnv* JniJavaCalls::Env() {
  JNIEnv* env = nullptr;
  const jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK)
    return env;
  log_->EngineError("Java: this thread cannot reach the Java VM");
  return nullptr;
}

// The exception is cleared before its text is read, because ThrowableText calls back into Java.
// The local reference is deleted by hand, as OpenClass calls this without a local frame around it.
bool JniJavaCalls::Cleared(JNIEnv* env, std::string_view what) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return false;
  env->ExceptionClear();
  log_->EngineError("Java exception in " + std::string(what) + ": " + ThrowableText(env, thrown));
  env->DeleteLocalRef(thrown);
  return true;
}

std::optional<JavaClass> JniJavaCalls::OpenClass(std::string_view name) {
  JNIEnv* env = Env();
  if (!env) return std::nullopt;
  jclass local = env->FindClass(SlashedName(name).c_str());
  // Cleared comes first so that no exception is pending during the clean-up. A missing class is
  // logged twice: the Java exception, then the plain line below.
  if (Cleared(env, "opening " + std::string(name)) || !local) {
    if (local) env->DeleteLocalRef(local);
    log_->EngineError("Java: the class " + std::string(name) + " is missing");
    return std::nullopt;
  }
  jclass global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  if (!global) return std::nullopt;
  // The handle is the index of this entry. Entries are only ever appended, so a handle stays valid
  // for the life of the object; opening a name twice gives two handles.
  classes_.push_back({std::string(name), global});
  return static_cast<JavaClass>(classes_.size() - 1);
}

std::string JniJavaCalls::ClassName(JavaClass javaClass) const {
  if (javaClass < 0 || static_cast<std::size_t>(javaClass) >= classes_.size()) return {};
  return classes_[static_cast<std::size_t>(javaClass)].name;
}

// `answer` must be set for a Boolean result and `text` for a String one; they are not touched for
// the other kinds.
bool JniJavaCalls::Call(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args,
                        JavaResult result, jvalue* answer, std::string* text) {
  if (javaClass < 0 || static_cast<std::size_t>(javaClass) >= classes_.size()) return false;
  JNIEnv* env = Env();
  if (!env) return false;
  const Opened& target = classes_[static_cast<std::size_t>(javaClass)];
  const std::string what = target.name + "." + std::string(method);
  // Every local reference of the call (strings, the result, an exception) goes with the frame.
  if (env->PushLocalFrame(static_cast<jint>(args.size() + 8)) != 0 || env->ExceptionCheck()) {
    Cleared(env, what);
    return false;
  }
  bool ok = false;
  // GetStaticMethodID matches the exact signature, so the C++ argument types choose the Java
  // overload: a 32-bit value will not find a method that takes a long.
  const std::string signature = JavaSignature(args, result);
  jmethodID id = env->GetStaticMethodID(target.ref, std::string(method).c_str(), signature.c_str());
  if (!Cleared(env, what + signature) && id) {
    // jvalue is a union with no type tag, so the member filled must fit the signature: z for bool,
    // i and j for 32 and 64 bits, f for float, l for strings. The loop stops at the first string
    // that cannot be made.
    std::vector<jvalue> values(args.size());
    bool made = true;
    for (std::size_t i = 0; i < args.size() && made; ++i) {
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) values[i].z = v ? JNI_TRUE : JNI_FALSE;
            else if constexpr (std::is_same_v<T, std::int32_t>) values[i].i = v;
            else if constexpr (std::is_same_v<T, std::int64_t>) values[i].j = v;
            else if constexpr (std::is_same_v<T, float>) values[i].f = v;
            else if constexpr (std::is_same_v<T, JavaNullString>) values[i].l = nullptr;
            else {
              values[i].l = NewJavaString(env, v);
              made = values[i].l != nullptr && !env->ExceptionCheck();
            }
          },
          args[i]);
    }
    if (made && !Cleared(env, what)) {
      switch (result) {
        case JavaResult::Void: env->CallStaticVoidMethodA(target.ref, id, values.data()); break;
        case JavaResult::Boolean: answer->z = env->CallStaticBooleanMethodA(target.ref, id, values.data()); break;
        case JavaResult::String: {
          jobject object = env->CallStaticObjectMethodA(target.ref, id, values.data());
          // After a throw the returned object must not be used. A null string from Java becomes
          // "".
          if (!env->ExceptionCheck()) *text = JavaStringText(env, static_cast<jstring>(object)).value_or("");
          break;
        }
      }
      // An exception thrown by the Java method itself shows up here and turns the call into a
      // failure.
      ok = !Cleared(env, what);
    } else {
      Cleared(env, what);
    }
  }
  // Nothing is carried out of the frame: a string result has already been copied into *text.
  env->PopLocalFrame(nullptr);
  return ok;
}

void JniJavaCalls::CallStaticVoid(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) {
  Call(javaClass, method, args, JavaResult::Void, nullptr, nullptr);
}

bool JniJavaCalls::CallStaticBoolean(JavaClass javaClass, std::string_view method, std::span<const JavaValue> args) {
  jvalue answer{};
  // A failed call and a Java false give the caller the same answer.
  return Call(javaClass, method, args, JavaResult::Boolean, &answer, nullptr) && answer.z == JNI_TRUE;
}

std::string JniJavaCalls::CallStaticString(JavaClass javaClass, std::string_view method,
                                           std::span<const JavaValue> args) {
  std::string text;
  if (!Call(javaClass, method, args, JavaResult::String, nullptr, &text)) return {};
  return text;
}

bool RegisterNativeMessageSender(JNIEnv* env, std::string_view className, std::string_view method,
                                 std::shared_ptr<NativeMessageQueue> queue, Log& log) {
  jclass target = env->FindClass(SlashedName(className).c_str());
  if (!target || env->ExceptionCheck()) {
    env->ExceptionClear();
    log.EngineError("Java: the class " + std::string(className) + " for native messages is missing");
    return false;
  }
  // JNI needs a terminated C string, which a string_view does not promise.
  const std::string name(method);
  // The three strings and the void result must match the parameters of SendNativeMessage after its
  // environment and class.
  JNINativeMethod native{const_cast<char*>(name.c_str()),
                         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&SendNativeMessage)};
  const bool registered = env->RegisterNatives(target, &native, 1) == 0 && !env->ExceptionCheck();
  if (!registered) {
    env->ExceptionClear();
    log.EngineError("Java: " + std::string(className) + "." + name + " cannot take native messages");
  }
  env->DeleteLocalRef(target);
  if (!registered) return false;
  // The queue is stored only once the method is bound, so a failed registration leaves an earlier
  // queue in use.
  std::lock_guard lock(Sender().mutex);
  Sender().queue = std::move(queue);
  return true;
}

}  // namespace engine
