#pragma once
// A headless world whose application object runs the Android implementation over a recording
// Java side; the native side's reports go through the real message queue, one frame each.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/platform/log.hpp"
#include "engine/platform/native_messages.hpp"
#include "engine/platform/resources.hpp"
#include "engine/platform/temp_directory.hpp"
#include "engine/testing/driver.hpp"
#include "engine/testing/recording_java_calls.hpp"
#include "framework/app/android/qj_application_android_imp.hpp"

namespace android_test {

class AndroidApp final : public QJApplicationAndroidImp {
 public:
  AndroidApp() = default;
};

struct AndroidWorld {
  // `ready`: runs before the application object wakes (scripted answers, catalogue files, or
  // a Java side of its own in place of the recording one).
  explicit AndroidWorld(const std::function<void(AndroidWorld&)>& ready = {}) {
    world().Get<engine::JavaBridge>().calls = java;
    if (ready) ready(*this);
    app = world().CreateGameObject("GameApplication")->AddComponent<AndroidApp>();
  }

  engine::World& world() { return driver.world(); }

  // The native side reports; it arrives with the next frame.
  void Report(const std::string& message, std::optional<std::string> argument = std::string()) {
    world().Get<engine::NativeMessages>().queue()->Post({QJApplication::kObjectName, message, std::move(argument)});
    driver.Frames(1);
  }

  // Streaming assets below a folder of the test's own; persistent data stays where it was.
  void UseStreamingFolder() {
    engine::Paths paths = world().resources().paths();
    paths.streaming = streaming.path();
    world().services().resources = std::make_unique<engine::Resources>(paths, world().log());
  }
  void WriteStreaming(const std::string& relative, const std::string& text) {
    const std::filesystem::path file = streaming.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
  }

  engine::testing::Driver driver;
  engine::LogCapture log{driver.world().log()};
  std::shared_ptr<engine::testing::RecordingJavaCalls> java = std::make_shared<engine::testing::RecordingJavaCalls>();
  engine::TempDirectory streaming{"gridblade-streaming"};
  AndroidApp* app = nullptr;
};

}  // namespace android_test
